/*
 * Builds input events, one factory for each kind. Each sets the kind and the fields that
 * InputSystem::apply reads for it; the others keep the struct's defaults, so code that reads an
 * event has to look at the kind before it uses a field.
 */
#include "engine/input/InputEvent.h"

#include <utility>

namespace engine {

InputEvent InputEvent::mouseButton(int button, bool down, Vector2 position) {
    InputEvent e;
    e.kind = Kind::MouseButton;
    e.button = button;
    e.down = down;
    e.position = position;
    return e;
}

InputEvent InputEvent::pointerMove(Vector2 position) {
    InputEvent e;
    e.kind = Kind::PointerMove;
    e.position = position;
    return e;
}

InputEvent InputEvent::keyChange(KeyCode key, bool down) {
    InputEvent e;
    e.kind = Kind::Key;
    e.key = key;
    e.down = down;
    return e;
}

InputEvent InputEvent::touch(int fingerId, TouchPhase phase, Vector2 position) {
    InputEvent e;
    e.kind = Kind::Touch;
    e.fingerId = fingerId;
    e.phase = phase;
    e.position = position;
    return e;
}

InputEvent InputEvent::typed(std::string text) {
    InputEvent e;
    e.kind = Kind::Text;
    e.text = std::move(text);
    return e;
}

}  // namespace engine
