#pragma once

#include <random>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

// Shakes a local position about where it was when the shake started and ends there.
class ShakeTween final : public Tween {
public:
    struct Settings {
        // Largest offset on each axis.
        Vector3 strength{1, 1, 0};
        // Shakes per second.
        int vibrato = 10;
        // Degrees by which each shake's direction may stray from straight back (0..180).
        float randomness = 90;
        // Whole units only.
        bool snapping = false;
        // Shakes grow weaker towards the end.
        bool fadeOut = true;
    };

    ShakeTween(Transform& transform, float duration, const Settings& settings,
               std::mt19937& random);

    Tween& from() override;

private:
    void begin() override;
    void apply(float progress) override;

    Transform& transform_;
    bool snapping_;
    Vector3 origin_;
    // Offsets from the origin, the first and last being zero.
    std::vector<Vector3> points_;
};

}  // namespace engine
