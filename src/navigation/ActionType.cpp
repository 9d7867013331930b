/*
 * Gives the text names of both action enums; the unnamed parameter only selects the overload by
 * its type.
 */
#include "src/navigation/ActionType.h"

#include <array>

namespace VeskUtils::Interface::InterfacePlayList {

std::span<const engine::EnumName<ActionType>> enumNames(ActionType) {
    // Static, so the returned span stays valid after the call. A new enumerator needs a row here
    // and a larger array size.
    static constexpr std::array<engine::EnumName<ActionType>, 4> names = {{
        {ActionType::GAME, "GAME"},
        {ActionType::MOVIE, "MOVIE"},
        {ActionType::JUMPER, "JUMPER"},
        {ActionType::NONE, "NONE"},
    }};
    return names;
}

std::span<const engine::EnumName<ActionSubType>> enumNames(ActionSubType) {
    static constexpr std::array<engine::EnumName<ActionSubType>, 6> names = {{
        {ActionSubType::NONE, "NONE"},
        {ActionSubType::PART, "PART"},
        {ActionSubType::GAME_INTRO, "GAME_INTRO"},
        {ActionSubType::GAME_DIFICULTY, "GAME_DIFICULTY"},
        {ActionSubType::NON_VISUAL, "NON_VISUAL"},
        {ActionSubType::NONE_BLOCKING_OUTRO, "NONE_BLOCKING_OUTRO"},
    }};
    return names;
}

}  // namespace VeskUtils::Interface::InterfacePlayList
