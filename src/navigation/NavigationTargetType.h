#pragma once

#include <span>

#include "engine/scene/FieldCodec.h"

namespace VeskUtils::Interface::Events {

// What a navigation start event asks for; the navigator turns it into a scene name.
enum class NavigationTargetType { CAPITOL = 0, GAME = 1, GAME_DIFICULTY = 2, MOVIE = 3, MAIN = 4 };

std::span<const engine::EnumName<NavigationTargetType>> enumNames(NavigationTargetType);

}  // namespace VeskUtils::Interface::Events
