#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"
#include "engine/input/TouchPhase.h"

namespace engine {

// What a backend reports between frames. Screen positions are pixels from the lower-left corner.
struct InputEvent {
    enum class Kind { MouseButton, PointerMove, Key, Touch, Text };

    Kind kind = Kind::PointerMove;
    bool down = false;  // MouseButton, Key
    int button = 0;     // MouseButton: 0 left, 1 right, 2 middle
    KeyCode key = KeyCode::None;
    int fingerId = 0;                      // Touch
    TouchPhase phase = TouchPhase::Began;  // Touch: Began, Moved, Ended or Canceled
    Vector2 position;                      // PointerMove, MouseButton, Touch
    std::string text;                      // Text: UTF-8 typed this frame

    static InputEvent mouseButton(int button, bool down, Vector2 position);
    static InputEvent pointerMove(Vector2 position);
    static InputEvent keyChange(KeyCode key, bool down);
    static InputEvent touch(int fingerId, TouchPhase phase, Vector2 position);
    static InputEvent typed(std::string text);
};

}  // namespace engine
