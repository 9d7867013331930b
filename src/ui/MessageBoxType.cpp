/*
 * Pairs each message box type with its text name; the returned span outlives the call because the
 * array behind it is static.
 */
#include "src/ui/MessageBoxType.h"

#include <array>

namespace VeskUtils::Interface::UI {

std::span<const engine::EnumName<MessageBoxType>> enumNames(MessageBoxType) {
    static constexpr std::array<engine::EnumName<MessageBoxType>, 3> names{{
        {MessageBoxType::YES_NO_TIMEOUT, "YES_NO_TIMEOUT"},
        {MessageBoxType::YES_NO, "YES_NO"},
        {MessageBoxType::OK, "OK"},
    }};
    return names;
}

}  // namespace VeskUtils::Interface::UI
