#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// The current frame's input, read through the running frame loop's input system.
class Input {
public:
    static InputSystem& system();

    // Buttons 0 (left, or the first finger), 1 (right) and 2 (middle).
    static bool getMouseButton(int button) { return system().mouseButton(button); }
    static bool getMouseButtonDown(int button) { return system().mouseButtonDown(button); }
    static bool getMouseButtonUp(int button) { return system().mouseButtonUp(button); }
    // In screen pixels from the lower-left corner; z is 0.
    static Vector3 mousePosition() { return Vector3(system().pointerPosition()); }

    static int touchCount() { return static_cast<int>(system().touches().size()); }
    static const Touch& getTouch(int index);
    static const std::vector<Touch>& touches() { return system().touches(); }

    static bool getKey(KeyCode key) { return system().key(key); }
    static bool getKeyDown(KeyCode key) { return system().keyDown(key); }
    static bool getKeyUp(KeyCode key) { return system().keyUp(key); }
    static bool anyKey() { return system().anyKey(); }
    static bool anyKeyDown() { return system().anyKeyDown(); }
    static const std::string& inputString() { return system().typedText(); }
};

}  // namespace engine
