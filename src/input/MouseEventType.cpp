/*
 * Pairs each pointer event value with its own spelling.
 */
#include "src/input/MouseEventType.h"

#include <array>

namespace VeskUtils::Events {

// The unnamed argument only selects this overload by its type; the returned span stays valid
// because the table is static.
std::span<const engine::EnumName<MouseEventType>> enumNames(MouseEventType) {
    using enum MouseEventType;
    static constexpr std::array<engine::EnumName<MouseEventType>, 8> names{{
        {CLICK, "CLICK"},
        {DOUBLE_CLICK, "DOUBLE_CLICK"},
        {OVER, "OVER"},
        {ENTER, "ENTER"},
        {DOWN, "DOWN"},
        {PRESSED, "PRESSED"},
        {UP, "UP"},
        {EXIT, "EXIT"},
    }};
    return names;
}

}  // namespace VeskUtils::Events
