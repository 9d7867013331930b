#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"

namespace engine {

// What UI handlers learn about the pointer: positions in screen pixels from the lower-left corner.
struct PointerEventData {
    Vector2 position;
    // Movement since the last frame.
    Vector2 delta;
    Vector2 pressPosition;
    // The topmost UI element under the pointer, if any.
    Ref<SceneObject> hit;
    // The element that took the current press.
    Ref<SceneObject> pressed;
    bool dragging = false;
};

}  // namespace engine
