/*
 * Turns a tween's progress in time into its progress in value. The Ease value is an index into a
 * table that pairs a rising curve with a shape, and evaluate() derives the mirrored and two-sided
 * forms from that one curve. A second table pairs the values with their names.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Errors.h"

namespace engine {

namespace {

float linear(float t) {
    return t;
}
float inQuad(float t) {
    return t * t;
}
float inCubic(float t) {
    return t * t * t;
}
float inSine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}
// exp2(-10) is about 0.001 rather than 0, so the start is pinned to 0 separately.
float inExpo(float t) {
    return t <= 0 ? 0 : std::exp2(10 * t - 10);
}

// Every ease is an "in" curve run forwards, mirrored (out), or forwards then mirrored (in-out).
struct Curve {
    enum Shape { In, Out, InOut };
    float (*in)(float);
    Shape shape;
};

// Indexed by the numeric value of Ease, so the rows must stay in the order of the enum; a new ease
// needs its row at the matching place.
constexpr std::array<Curve, 13> kCurves{{
    {linear, Curve::In},
    {inQuad, Curve::In},
    {inQuad, Curve::Out},
    {inQuad, Curve::InOut},
    {inCubic, Curve::In},
    {inCubic, Curve::Out},
    {inCubic, Curve::InOut},
    {inSine, Curve::In},
    {inSine, Curve::Out},
    {inSine, Curve::InOut},
    {inExpo, Curve::In},
    {inExpo, Curve::Out},
    {inExpo, Curve::InOut},
}};

}  // namespace

std::span<const EnumName<Ease>> enumNames(Ease) {
    static constexpr std::array<EnumName<Ease>, kCurves.size()> names{{
        {Ease::Linear, "Linear"},
        {Ease::InQuad, "InQuad"},
        {Ease::OutQuad, "OutQuad"},
        {Ease::InOutQuad, "InOutQuad"},
        {Ease::InCubic, "InCubic"},
        {Ease::OutCubic, "OutCubic"},
        {Ease::InOutCubic, "InOutCubic"},
        {Ease::InSine, "InSine"},
        {Ease::OutSine, "OutSine"},
        {Ease::InOutSine, "InOutSine"},
        {Ease::InExpo, "InExpo"},
        {Ease::OutExpo, "OutExpo"},
        {Ease::InOutExpo, "InOutExpo"},
    }};
    return names;
}

float evaluate(Ease ease, float t) {
    // Times outside the range are clamped here, which also makes both ends exact whatever the
    // curve's rounding.
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    const auto index = static_cast<std::size_t>(ease);
    if (index >= kCurves.size()) {
        throw ArgumentOutOfRangeError("ease");
    }
    const Curve& curve = kCurves[index];
    switch (curve.shape) {
        case Curve::In:
            return curve.in(t);
        case Curve::Out:
            // Runs the curve backwards from the end: OutQuad at 0.25 gives 1 - 0.75 * 0.75 =
            // 0.4375.
            return 1 - curve.in(1 - t);
        case Curve::InOut:
            // Each half is the curve at double speed and half height: InOutQuad gives 0.5 * 0.5 /
            // 2 = 0.125 at 0.25 and 1 - 0.125 = 0.875 at 0.75.
            return t < 0.5f ? curve.in(2 * t) / 2 : 1 - curve.in(2 - 2 * t) / 2;
    }
    return t;
}

}  // namespace engine
