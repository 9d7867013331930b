/*
 * Gives the text names of CapElementType as a span over a static table, which therefore stays
 * valid after the call.
 */
#include "src/navigation/CapElementType.h"

#include <array>

namespace VeskUtils::Interface::CapitolInterface {

std::span<const engine::EnumName<CapElementType>> enumNames(CapElementType) {
    static constexpr std::array<engine::EnumName<CapElementType>, 2> names = {{
        {CapElementType::LESSON, "LESSON"},
        {CapElementType::GAME, "GAME"},
    }};
    return names;
}

}  // namespace VeskUtils::Interface::CapitolInterface
