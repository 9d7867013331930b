#pragma once

#include <string>

#include "engine/core/SceneObject.h"

namespace vesk::test {

// The one child of a picture switch that is shown; null when none is.
engine::SceneObject* shownChild(const engine::SceneObject& holder);
// Its name, or "" when none is shown.
std::string shown(const engine::SceneObject& holder);
// Shown, inside the screen and standing still.
bool onScreen(const engine::SceneObject& piece);

}  // namespace vesk::test
