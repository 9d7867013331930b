/*
 * Shakes a transform by walking along a list of offsets that starts and ends at zero. The
 * constructor draws the whole path from the caller's generator, begin() notes the position to
 * shake about, and apply() interpolates between neighbouring offsets and adds the result to it.
 * Nothing random happens after construction, so replaying a loop follows the same path.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

}  // namespace

ShakeTween::ShakeTween(Transform& transform, float duration, const Settings& settings,
                       std::mt19937& random)
    : Tween(transform.sceneObject(), duration, Ease::Linear),
      transform_(transform),
      snapping_(settings.snapping) {
    if (settings.vibrato < 1) {
        throw ArgumentOutOfRangeError("vibrato", "A shake needs at least one shake per second.");
    }
    const float randomness = std::clamp(settings.randomness, 0.0f, 180.0f);
    // At 10 per second, half a second gives 5 shakes; very short tweens still get 2.
    const int shakes = std::max(2, static_cast<int>(std::lround(settings.vibrato * duration)));
    std::uniform_real_distribution<float> anyAngle(0, 360);
    std::uniform_real_distribution<float> stray(-randomness, randomness);
    std::uniform_real_distribution<float> depth(-1, 1);
    points_.reserve(static_cast<std::size_t>(shakes) + 2);
    points_.push_back({});
    float angle = anyAngle(random);
    for (int i = 0; i < shakes; ++i) {
        // With 5 fading shakes the amplitudes are 1, 0.8, 0.6, 0.4 and 0.2.
        const float amplitude =
            settings.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(shakes) : 1;
        const Vector3& s = settings.strength;
        points_.push_back(Vector3{std::cos(radians(angle)) * s.x, std::sin(radians(angle)) * s.y,
                                  depth(random) * s.z} *
                          amplitude);
        // Half a turn sends the next shake to the opposite side, give or take the stray angle.
        angle += 180 + stray(random);
    }
    points_.push_back({});
}

Tween& ShakeTween::from() {
    throw NotSupportedError("A shake cannot run as a \"from\" tween.");
}

void ShakeTween::begin() {
    origin_ = transform_.localPosition();
}

void ShakeTween::apply(float progress) {
    // Loops that add up shake again from the same place.
    float p = progress - std::floor(progress);
    // A whole number above zero is the end of a loop, not the start of one: 2 reads as 1.
    if (p == 0 && progress > 0) {
        p = 1;
    }
    const float along = p * static_cast<float>(points_.size() - 1);
    // At p = 1 the index would be the last point, which has no successor. With 7 points, along is
    // 6 and segment stays at 5, so the lerp runs to its end.
    const auto segment = std::min(static_cast<std::size_t>(along), points_.size() - 2);
    const Vector3 offset =
        Vector3::lerp(points_[segment], points_[segment + 1], along - static_cast<float>(segment));
    Vector3 position = origin_ + offset;
    if (snapping_) {
        position = {std::round(position.x), std::round(position.y), std::round(position.z)};
    }
    transform_.setLocalPosition(position);
}

}  // namespace engine
