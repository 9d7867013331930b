#pragma once

#include "engine/core/Component.h"

namespace VeskUtils::Events {

// Put in a scene whose own play takes the arrow keys (a game steered by them): while one is
// active, the arrows are left to the scene and only Tab moves the keyboard's focus.
class ArrowKeysTaken final : public engine::Component {};

}  // namespace VeskUtils::Events
