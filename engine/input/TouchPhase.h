#pragma once

#include <span>

#include "engine/scene/FieldCodec.h"

namespace engine {

// Where a touch is in its life during the current frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

std::span<const EnumName<TouchPhase>> enumNames(TouchPhase);

}  // namespace engine
