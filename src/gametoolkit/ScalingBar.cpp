/*
 * Draws a percentage as the local scale of one axis. The scale found at wake-up counts as full
 * length, and update rewrites the scale only when the percentage differs from the one last drawn.
 * The setter just stores a clamped value, so a change becomes visible at the next update.
 */
#include "src/gametoolkit/ScalingBar.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"

namespace VeskUtils::Visual {

void ScalingBar::describe(engine::Fields<ScalingBar>& f) {
    f.field("_precentage", &ScalingBar::_precentage).field("scaleType", &ScalingBar::scaleType);
}

void ScalingBar::setPrecentage(float value) {
    _precentage = std::clamp(value, 0.0f, 100.0f);
}

float ScalingBar::calculatePrecentage(int current, int total) {
    return calculatePrecentage(static_cast<float>(current), static_cast<float>(total));
}

float ScalingBar::calculatePrecentage(float current, float total) {
    // Not clamped: 3 of 2 gives 150. The integer overload casts before calling this, so 1 of 3
    // gives 33.33 instead of a truncated 33.
    return current * 100 / total;
}

void ScalingBar::awake() {
    const engine::Vector3 scale = transform().localScale();
    originalScale[ScaleOn::X] = scale.x;
    originalScale[ScaleOn::Y] = scale.y;
}

void ScalingBar::update() {
    // The described field can be set without going through setPrecentage, so the range is enforced
    // again before drawing.
    if (_precentage < 0 || _precentage > 100) {
        const float kept = std::clamp(_precentage, 0.0f, 100.0f);
        if (!warnedOutOfRange) {
            warnedOutOfRange = true;
            engine::Console::warning("ScalingBar value " + std::to_string(_precentage) +
                                     " is outside [0, 100], using " + std::to_string(kept));
        }
        _precentage = kept;
    }
    if (_precentage == oldPrecentage) {
        return;
    }
    // oldPrecentage starts at minus infinity, so the first update draws even a percentage of 0.
    oldPrecentage = _precentage;
    engine::Vector3 scale = transform().localScale();
    // Computed from the wake-up scale, not the current one, so repeated changes don't compound:
    // woken at 2, 25 percent gives 0.5.
    const float shown = _precentage * originalScale[scaleType] / 100;
    (scaleType == ScaleOn::X ? scale.x : scale.y) = shown;
    transform().setLocalScale(scale);
}

std::span<const engine::EnumName<ScalingBar::ScaleOn>> enumNames(ScalingBar::ScaleOn) {
    static constexpr std::array<engine::EnumName<ScalingBar::ScaleOn>, 2> names{
        {{ScalingBar::ScaleOn::X, "X"}, {ScalingBar::ScaleOn::Y, "Y"}}};
    return names;
}

}  // namespace VeskUtils::Visual
