/*
 * Pairs each alignment value with its text name for the field codec.
 */
#include "src/config/VersionDisplayAlignment.h"

#include <array>

namespace VeskUtils::Interface::UI {

// The unnamed parameter only selects the overload by type.
std::span<const engine::EnumName<VersionDisplayAlignment>> enumNames(VersionDisplayAlignment) {
    // Static storage keeps the returned span valid; a new enumerator needs an entry and a larger
    // size.
    static constexpr std::array<engine::EnumName<VersionDisplayAlignment>, 4> names{{
        {VersionDisplayAlignment::TopLeft, "TopLeft"},
        {VersionDisplayAlignment::TopRight, "TopRight"},
        {VersionDisplayAlignment::BottomLeft, "BottomLeft"},
        {VersionDisplayAlignment::BottomRight, "BottomRight"},
    }};
    return names;
}

}  // namespace VeskUtils::Interface::UI
