#pragma once

#include <cstddef>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/tween/Tween.h"

namespace engine {

// Owns the running tweens and moves them on once per frame after the frame steps and routines,
// by game time or, for those that ignore the time scale, by real time.
class TweenManager final : public FrameSystem {
public:
    template <class T>
    T& add(std::unique_ptr<T> tween) {
        T& added = *tween;
        adopt(std::move(tween));
        return added;
    }

    void afterUpdate() override;

    // Kills every running tween whose target is `target`; returns how many.
    int kill(const Object& target, bool complete = false);
    int killAll(bool complete = false);
    bool isTweening(const Object& target) const;
    std::size_t runningCount() const;

    // Shakes draw from one sequence that starts the same in every run, so that headless runs
    // repeat exactly.
    std::mt19937& random() noexcept { return random_; }

private:
    void adopt(std::unique_ptr<Tween> tween);
    template <class Visit>
    int forEachRunning(const Object* target, Visit visit);

    std::vector<std::unique_ptr<Tween>> tweens_;
    std::mt19937 random_;
};

}  // namespace engine
