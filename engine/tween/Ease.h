#pragma once

#include <span>

#include "engine/scene/FieldCodec.h"

namespace engine {

// How a tween's progress (0..1 in time) maps to its progress in value.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
};

std::span<const EnumName<Ease>> enumNames(Ease);

// The eased progress at time progress t in [0, 1]; 0 at 0 and 1 at 1 for every ease.
float evaluate(Ease ease, float t);

}  // namespace engine
