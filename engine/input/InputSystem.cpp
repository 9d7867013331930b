/*
 * Turns the events queued between frames into the state that the queries read during a frame.
 * beginFrame() clears the per-frame flags, lets listeners of collecting post more, applies the
 * queue in order and then publishes the touches. Mouse buttons are stored as keys, so held_, down_
 * and up_ serve both. fingers_ tracks real touches from frame to frame, while touches_ is the
 * published copy, which may hold one made from the mouse instead.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Errors.h"

namespace engine {

namespace {

// Relies on consecutive mouse codes: button 2 gives 323 + 2 = 325, Mouse2. Callers check the range
// first.
KeyCode mouseKey(int button) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

bool finished(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

std::size_t InputSystem::index(KeyCode key) {
    // A negative code turns into a huge unsigned number, so the one comparison rejects both ends.
    const auto i = static_cast<std::size_t>(key);
    if (i >= kKeySlots) {
        throw ArgumentOutOfRangeError("key");
    }
    return i;
}

int InputSystem::checkedButton(int button) {
    if (button < 0 || button >= kMouseButtons) {
        throw ArgumentOutOfRangeError("button", "Invalid mouse button index.");
    }
    return button;
}

bool InputSystem::mouseButton(int button) const {
    return key(mouseKey(checkedButton(button)));
}

bool InputSystem::mouseButtonDown(int button) const {
    return keyDown(mouseKey(checkedButton(button)));
}

bool InputSystem::mouseButtonUp(int button) const {
    return keyUp(mouseKey(checkedButton(button)));
}

void InputSystem::post(InputEvent event) {
    queue_.push_back(std::move(event));
}

// Posts events instead of changing state, so the releases show up in the next frame like real
// ones. A key release that a finger's cancel has already caused is ignored by applyKey.
void InputSystem::releaseAll() {
    for (const Touch& finger : fingers_) {
        if (!finished(finger.phase)) {
            post(InputEvent::touch(finger.fingerId, TouchPhase::Canceled, finger.position));
        }
    }
    for (const auto& entry : allKeyCodes()) {
        if (key(entry.value)) {
            post(InputEvent::keyChange(entry.value, false));
        }
    }
}

void InputSystem::beginFrame() {
    startFrame();
    collecting(*this);
    // The queue is emptied before anything is applied, so if an event throws, the ones after it
    // are dropped, not replayed in the next frame.
    auto events = std::move(queue_);
    queue_.clear();
    for (const InputEvent& event : events) {
        apply(event);
    }
    reportTouches();
}

void InputSystem::startFrame() {
    down_.reset();
    up_.reset();
    typed_.clear();
    pointerAtStart_ = pointer_;
    // A finished touch stays visible for the frame in which it ended and goes at the start of the
    // next.
    std::erase_if(fingers_, [](const Touch& t) { return finished(t.phase); });
    for (Touch& t : fingers_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void InputSystem::apply(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::MouseButton:
            pointerFromTouch_ = false;
            applyButton(checkedButton(event.button), event.down, event.position);
            break;
        case InputEvent::Kind::PointerMove:
            pointerFromTouch_ = false;
            pointer_ = event.position;
            break;
        case InputEvent::Kind::Key:
            applyKey(event.key, event.down);
            break;
        case InputEvent::Kind::Touch:
            applyTouch(event);
            break;
        case InputEvent::Kind::Text:
            typed_ += event.text;
            break;
    }
}

void InputSystem::applyButton(int button, bool down, Vector2 position) {
    pointer_ = position;
    applyKey(mouseKey(button), down);
}

void InputSystem::applyKey(KeyCode key, bool down) {
    const std::size_t i = index(key);
    // A repeated report of the same state is ignored, so a key that auto-repeats sets its down
    // flag once and adds no second '\b' or '\n'.
    if (down == held_[i]) {
        return;
    }
    held_[i] = down;
    (down ? down_ : up_)[i] = true;
    if (down && key == KeyCode::Backspace) {
        typed_ += '\b';
    } else if (down && (key == KeyCode::Return || key == KeyCode::KeypadEnter)) {
        typed_ += '\n';
    }
}

void InputSystem::applyTouch(const InputEvent& event) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(),
                           [&](const Touch& t) { return t.fingerId == event.fingerId; });
    if (event.phase == TouchPhase::Began) {
        // A finger id may come back in the frame its last touch ended: the finished entry gives
        // way to the new one. A second Began for a finger still down is ignored.
        if (it != fingers_.end()) {
            if (!finished(it->phase)) {
                return;
            }
            fingers_.erase(it);
        }
        fingers_.push_back({event.fingerId, event.position, {}, TouchPhase::Began});
        if (!primaryFinger_) {
            primaryFinger_ = event.fingerId;
            if (mouseFromTouch_) {
                pointerFromTouch_ = true;
                applyButton(0, true, event.position);
            }
        }
        return;
    }
    if (it == fingers_.end() || finished(it->phase)) {
        return;
    }
    // Movement adds up over the frame: x going from 10 to 14 to 17 gives 4 + 3 = 7.
    it->deltaPosition += event.position - it->position;
    it->position = event.position;
    const bool primary = primaryFinger_ == event.fingerId;
    if (finished(event.phase)) {
        it->phase = event.phase;
        if (primary) {
            primaryFinger_.reset();
        }
    } else if (it->phase != TouchPhase::Began) {
        // Reached only by touches from earlier frames; one that began in this frame keeps Began
        // even if it moves, so readers don't miss its start.
        it->phase = TouchPhase::Moved;
    }
    if (primary && mouseFromTouch_) {
        pointer_ = event.position;
        if (finished(event.phase)) {
            applyButton(0, false, event.position);
        }
    }
}

void InputSystem::reportTouches() {
    touches_ = fingers_;
    if (!touches_.empty() || !touchFromMouse_) {
        return;
    }
    const bool began = mouseButtonDown(0);
    const bool ended = mouseButtonUp(0);
    // The frame of the release still counts, although the button is no longer held, so that an
    // Ended touch can be reported.
    if (!began && !ended && !mouseButton(0)) {
        return;
    }
    const Vector2 delta = pointerDelta();
    TouchPhase phase = TouchPhase::Stationary;
    if (began) {
        phase = TouchPhase::Began;
    } else if (ended) {
        phase = TouchPhase::Ended;
    } else if (delta != Vector2{}) {
        phase = TouchPhase::Moved;
    }
    touches_.push_back({0, pointer_, delta, phase});
}

}  // namespace engine
