#pragma once

#include <limits>
#include <map>
#include <span>

#include "engine/core/Component.h"
#include "engine/scene/FieldCodec.h"

namespace VeskUtils::Visual {

// A bar that shows a percentage by the scale of one axis: 100 is the scale it woke with, 0 none.
class ScalingBar final : public engine::Component {
public:
    enum class ScaleOn { X = 0, Y = 1 };

    static void describe(engine::Fields<ScalingBar>& f);

    float precentage() const noexcept { return _precentage; }
    // Kept within [0, 100].
    void setPrecentage(float value);

    static float calculatePrecentage(int current, int total);
    static float calculatePrecentage(float current, float total);

    ScaleOn scaleType = ScaleOn::Y;

protected:
    void awake() override;
    void update() override;

private:
    float _precentage = 0;
    std::map<ScaleOn, float> originalScale;
    float oldPrecentage = -std::numeric_limits<float>::infinity();
    // A value edited past the ends is reported once, not every frame.
    bool warnedOutOfRange = false;
};

std::span<const engine::EnumName<ScalingBar::ScaleOn>> enumNames(ScalingBar::ScaleOn);

}  // namespace VeskUtils::Visual
