#pragma once

#include <span>

#include "engine/scene/FieldCodec.h"

namespace VeskUtils::Events {

// What happened to the pointer over an interactive object.
enum class MouseEventType {
    CLICK = 0,
    DOUBLE_CLICK = 1,
    OVER = 2,
    ENTER = 3,
    DOWN = 4,
    PRESSED = 5,
    UP = 6,
    EXIT = 7,
};

std::span<const engine::EnumName<MouseEventType>> enumNames(MouseEventType);

}  // namespace VeskUtils::Events
