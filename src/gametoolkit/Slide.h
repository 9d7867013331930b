#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace VeskUtils::GameUtil {

// Game pieces come in and leave sideways at an even pace.
engine::Tween& slideX(engine::Transform& piece, float x, float seconds);
// At once to x, at its height, on the game's plane (z = 0).
void placeAtX(engine::Transform& piece, float x);

}  // namespace VeskUtils::GameUtil
