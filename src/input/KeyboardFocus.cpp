/*
 * Lets the keyboard move a focus ring among clickable things and work the one it surrounds.
 * afterUpdate completes a pending press, acts on at most one key and then realigns the ring.
 * focused() answers by the ring's visibility, so hiding the ring ends the focus even though
 * focused_ still holds the object. A click spans two calls: click posts the press, and the next
 * afterUpdate posts the release at the same point.
 */
#include "src/input/KeyboardFocus.h"

#include <algorithm>
#include <exception>

#include "engine/core/Console.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/SettingsFile.h"
#include "src/input/ArrowKeysTaken.h"
#include "src/input/Focusable.h"

namespace VeskUtils::Events {

namespace {

using engine::Input;
using engine::KeyCode;

// A tenth of a slider's range per arrow press.
constexpr float kSlideStep = 0.1f;

// A setting that fails to load counts as switched on, after a warning.
bool switchedOn() {
    try {
        return engine::SettingsFile::named(KeyboardFocus::kSettingsName).boolean("enabled");
    } catch (const std::exception& e) {
        engine::Console::warning(std::string("Keyboard focus setting: ") + e.what());
        return true;
    }
}

bool down(KeyCode key) {
    return Input::getKeyDown(key);
}

bool shift() {
    return Input::getKey(KeyCode::LeftShift) || Input::getKey(KeyCode::RightShift);
}

std::vector<Focusable>::const_iterator find(const std::vector<Focusable>& all,
                                            const engine::SceneObject* object) {
    return std::find_if(all.begin(), all.end(),
                        [object](const Focusable& f) { return f.object.get() == object; });
}

}  // namespace

void KeyboardFocus::ensure() {
    if (!engine::Runtime::current().findSystem<KeyboardFocus>() && switchedOn()) {
        engine::Runtime::current().system<KeyboardFocus>();
    }
}

KeyboardFocus* KeyboardFocus::current() {
    return engine::Runtime::current().findSystem<KeyboardFocus>();
}

engine::SceneObject* KeyboardFocus::focused() const {
    return ring_.shown() ? focused_.get() : nullptr;
}

void KeyboardFocus::afterUpdate() {
    engine::InputSystem& input = Input::system();
    // The hiding test must stay in the else branch: the button press seen in this frame may be the
    // one click posted, and it must not hide the ring.
    if (pressedAt_) {
        input.post(engine::InputEvent::mouseButton(0, false, *pressedAt_));
        pressedAt_.reset();
    } else if (Input::getMouseButtonDown(0)) {
        ring_.hide();  // the pointer is in use
    }
    if (input.textInputWanted()) {
        return;  // a text field takes the keys
    }
    const bool arrows = !arrowsTaken();
    const auto* slider = focused() ? focused()->getComponent<engine::Slider>() : nullptr;
    // Tab is tested first and without the arrows flag, so it still moves the focus in a scene that
    // keeps the arrow keys for itself.
    if (down(KeyCode::Tab)) {
        move(shift() ? -1 : 1);
    } else if (arrows && slider && (down(KeyCode::LeftArrow) || down(KeyCode::RightArrow))) {
        slide(down(KeyCode::RightArrow) ? 1.0f : -1.0f);
    } else if (arrows && (down(KeyCode::RightArrow) || down(KeyCode::DownArrow))) {
        move(1);
    } else if (arrows && (down(KeyCode::LeftArrow) || down(KeyCode::UpArrow))) {
        move(-1);
    } else if (down(KeyCode::Return) || down(KeyCode::KeypadEnter) || down(KeyCode::Space)) {
        click();
    }
    followFocused();
}

void KeyboardFocus::move(int step) {
    const std::vector<Focusable> all = findFocusables();
    if (all.empty()) {
        ring_.hide();
        return;
    }
    const auto at = find(all, focused());
    const auto count = static_cast<long>(all.size());
    // Without a current focus, stepping forward starts at the first entry and stepping back at the
    // last. Otherwise the index wraps: with 5 entries, one step back from 0 gives (0 - 1 + 5) % 5
    // = 4. Adding count keeps the remainder from going negative.
    long index =
        at == all.end() ? (step > 0 ? 0 : count - 1) : ((at - all.begin()) + step + count) % count;
    focused_ = all[static_cast<std::size_t>(index)].object;
    ring_.showAround(all[static_cast<std::size_t>(index)].screenRect);
}

void KeyboardFocus::click() {
    // Looks the object up afresh, so the press lands on its present centre and is dropped if it no
    // longer takes clicks.
    const auto now = focused() ? focusableOf(*focused()) : std::nullopt;
    if (!now || now->slider) {
        return;
    }
    const engine::Vector2 centre = now->screenRect.center();
    Input::system().post(engine::InputEvent::mouseButton(0, true, centre));
    pressedAt_ = centre;
}

void KeyboardFocus::slide(float direction) {
    // Call only while a slider has the focus, as afterUpdate makes sure; neither pointer is
    // checked here. On a range from 0 to 50, each press moves the value by 5.
    engine::Slider* slider = focused()->getComponent<engine::Slider>();
    const float range = slider->maxValue() - slider->minValue();
    slider->setValue(slider->value() + direction * kSlideStep * range);
}

// The ring stays on its object while it takes clicks, and goes when it stops.
void KeyboardFocus::followFocused() {
    if (!ring_.shown()) {
        return;
    }
    // Also hides the ring when the object has been destroyed, since focused_ is then empty.
    const auto now = focused_ ? focusableOf(*focused_) : std::nullopt;
    if (!now) {
        ring_.hide();
        return;
    }
    ring_.showAround(now->screenRect);
}

bool KeyboardFocus::arrowsTaken() const {
    for (const auto& root : engine::Runtime::current().scenes().activeScene().rootObjects()) {
        if (root->getComponentInChildren<ArrowKeysTaken>()) {
            return true;
        }
    }
    return false;
}

}  // namespace VeskUtils::Events
