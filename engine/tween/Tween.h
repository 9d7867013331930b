#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

// A running change of one value over time, owned by the TweenManager. The setters return the
// tween so that they chain; hold it as a Ref<Tween>, which reads empty once the tween is gone.
// A tween starts in the frame after it was made, takes its start value then (after its delay),
// and dies without completing when its target is destroyed.
class Tween : public Object {
public:
    Tween& setEase(Ease ease);
    // loops < 0 loops for ever.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    Tween& setDelay(float seconds);
    // Runs on real time, unaffected by the time scale.
    Tween& setIgnoreTimeScale(bool ignore = true);
    // The end value is an amount added to the start value.
    Tween& setRelative(bool relative = true);
    Tween& onComplete(std::function<void()> callback);
    // Runs from the given end value to the current one, jumping to the given value at once.
    virtual Tween& from() = 0;

    // Stops the tween; completing first sets the final value and calls the completion callbacks.
    // A tween looping for ever completes to the end of its current loop.
    void kill(bool complete = false);
    void pause() noexcept { paused_ = true; }
    void play() noexcept { paused_ = false; }

    bool isActive() const noexcept { return state_ == State::Running; }
    bool isPlaying() const noexcept { return isActive() && !paused_; }
    bool isComplete() const noexcept { return state_ == State::Completed; }
    float duration() const noexcept { return duration_; }
    int loops() const noexcept { return loops_; }
    // Seconds run since the delay ended.
    double elapsed() const noexcept { return elapsed_; }
    int completedLoops() const;
    Object* target() const noexcept { return target_.get(); }
    bool ignoresTimeScale() const noexcept { return ignoreTimeScale_; }

protected:
    Tween(Object& target, float duration, Ease ease);

    bool relative() const noexcept { return relative_; }
    // Records the start value; called once, when the tween starts or turns into a "from" tween.
    virtual void begin() = 0;
    // Sets the value at `progress`: 0 is the start value, 1 the end value; beyond 1 continues on
    // (loops adding up).
    virtual void apply(float progress) = 0;
    // A "from" tween has its start value before it starts.
    void markBegun() noexcept { begun_ = true; }

private:
    friend class TweenManager;
    enum class State { Running, Completed, Killed };

    // Moves the tween on by `seconds`; false once it is over.
    bool advance(double seconds);
    bool targetAlive() const;
    void applyAt(double elapsed);
    void complete();
    bool finite() const noexcept { return loops_ >= 0; }

    Ref<Object> target_;
    float duration_;
    Ease ease_;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    double delayLeft_ = 0;
    double elapsed_ = 0;
    bool ignoreTimeScale_ = false;
    bool relative_ = false;
    bool paused_ = false;
    bool begun_ = false;
    State state_ = State::Running;
    std::int64_t madeInFrame_ = 0;
    std::vector<std::function<void()>> onComplete_;
};

}  // namespace engine
