/*
 * Provides the table that pairs each navigation target type with its name.
 */
#include "src/navigation/NavigationTargetType.h"

#include <array>

namespace VeskUtils::Interface::Events {

// The argument's value is unused; its type alone selects this overload among the enumNames
// functions.
std::span<const engine::EnumName<NavigationTargetType>> enumNames(NavigationTargetType) {
    static constexpr std::array<engine::EnumName<NavigationTargetType>, 5> names{{
        {NavigationTargetType::CAPITOL, "CAPITOL"},
        {NavigationTargetType::GAME, "GAME"},
        {NavigationTargetType::GAME_DIFICULTY, "GAME_DIFICULTY"},
        {NavigationTargetType::MOVIE, "MOVIE"},
        {NavigationTargetType::MAIN, "MAIN"},
    }};
    return names;
}

}  // namespace VeskUtils::Interface::Events
