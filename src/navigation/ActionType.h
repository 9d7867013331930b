/*
 * Defines the kinds of playlist action and the sub-types that refine them.
 */
#pragma once

#include <span>

#include "engine/scene/FieldCodec.h"

namespace VeskUtils::Interface::InterfacePlayList {

enum class ActionType { GAME = 0, MOVIE = 1, JUMPER = 2, NONE = 3 };

// NONE is 0 here but 3 in ActionType, where 0 means GAME.
enum class ActionSubType {
    NONE = 0,
    PART = 1,
    GAME_INTRO = 2,
    GAME_DIFICULTY = 3,
    NON_VISUAL = 4,
    NONE_BLOCKING_OUTRO = 5,
};

std::span<const engine::EnumName<ActionType>> enumNames(ActionType);
std::span<const engine::EnumName<ActionSubType>> enumNames(ActionSubType);

}  // namespace VeskUtils::Interface::InterfacePlayList
