#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

namespace engine {

class SpriteRenderer;

// A named run of sprite frames shown at a steady rate, once or over and over.
struct AnimatorState {
    std::string name;
    std::vector<Ref<Sprite>> frames;
    float framesPerSecond = 12;
    bool loop = true;

    static void describe(Fields<AnimatorState>& f);
};

// Plays named states on the sprite renderer of its object, in game time scaled by `speed`. It
// starts in `defaultState` (the first state when that is empty); a disabled animator holds its
// frame.
class Animator final : public Component {
public:
    static void describe(Fields<Animator>& f);

    // Switches to the state; playing the state that already plays changes nothing. An unknown name
    // is reported on the console and changes nothing.
    void play(std::string_view state);
    // Starts the state over from its first frame.
    void restart(std::string_view state);

    const std::string& currentState() const noexcept { return current_; }
    // The frame shown, from 0; a state that does not loop stays on its last frame.
    int frameIndex() const noexcept { return frame_; }
    // Whether a state that does not loop has shown its last frame.
    bool finished() const;

    const std::vector<AnimatorState>& states() const noexcept { return states_; }
    void setStates(std::vector<AnimatorState> states) { states_ = std::move(states); }
    float speed() const noexcept { return speed_; }
    void setSpeed(float speed) noexcept { speed_ = speed; }

protected:
    void start() override;
    void update() override;

private:
    const AnimatorState* find(std::string_view name) const;
    void show();

    std::vector<AnimatorState> states_;
    std::string defaultState_;
    float speed_ = 1;
    std::string current_;
    float elapsed_ = 0;
    int frame_ = 0;
};

}  // namespace engine
