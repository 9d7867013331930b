/*
 * Turns pointer, selection and enable events into a tint on the target graphic. The handlers
 * update a flag and call refreshTint(), which works out the state afresh from the flags and the
 * UiEventSystem's selection. A subclass that overrides awake() or a pointer handler must call the
 * base version, as these keep the flags and the tint in step.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

void Selectable::describe(Fields<Selectable>& f) {
    f.field("interactable", &Selectable::interactable_)
        .field("targetGraphic", &Selectable::targetGraphic_)
        .field("colors", &Selectable::colors_);
}

void Selectable::awake() {
    // A graphic that was already set is kept; the object's own is only the fallback.
    if (!targetGraphic_) {
        targetGraphic_ = getComponent<Graphic>();
    }
}

void Selectable::onEnable() {
    refreshTint();
}

void Selectable::onDisable() {
    // The event system skips disabled components, so the release or exit that would clear these
    // flags would not arrive.
    pressed_ = false;
    hovered_ = false;
    refreshTint();
}

void Selectable::setInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) {
        // hovered_ is kept, so the highlight returns at once when the widget is interactable again
        // under the pointer.
        pressed_ = false;
    }
    refreshTint();
}

bool Selectable::isInteractable() const {
    return interactable_ && isActiveAndEnabled();
}

void Selectable::setTargetGraphic(Ref<Graphic> graphic) {
    // The old graphic would otherwise keep the tint of the last state.
    if (Graphic* old = targetGraphic_.get()) {
        old->setTint(Color::white());
    }
    targetGraphic_ = std::move(graphic);
    refreshTint();
}

void Selectable::setColors(const ColorBlock& colors) {
    colors_ = colors;
    refreshTint();
}

bool Selectable::isSelected() const {
    const auto* events = Runtime::current().findSystem<UiEventSystem>();
    return events && events->selected() == &sceneObject();
}

// The order sets the priority. A press also selects the widget, so Pressed must be tested before
// Selected to show at all.
Selectable::State Selectable::state() const {
    if (!interactable_) {
        return State::Disabled;
    }
    if (pressed_) {
        return State::Pressed;
    }
    if (isSelected()) {
        return State::Selected;
    }
    return hovered_ ? State::Highlighted : State::Normal;
}

void Selectable::refreshTint() {
    Graphic* graphic = targetGraphic_.get();
    if (!graphic) {
        return;
    }
    switch (state()) {
        case State::Normal:
            graphic->setTint(colors_.normalColor);
            break;
        case State::Highlighted:
            graphic->setTint(colors_.highlightedColor);
            break;
        case State::Pressed:
            graphic->setTint(colors_.pressedColor);
            break;
        case State::Selected:
            graphic->setTint(colors_.selectedColor);
            break;
        case State::Disabled:
            graphic->setTint(colors_.disabledColor);
            break;
    }
}

void Selectable::onPointerDown(const PointerEventData&) {
    pressed_ = isInteractable();
    refreshTint();
}

void Selectable::onPointerUp(const PointerEventData&) {
    pressed_ = false;
    refreshTint();
}

void Selectable::onPointerEnter(const PointerEventData&) {
    hovered_ = true;
    refreshTint();
}

void Selectable::onPointerExit(const PointerEventData&) {
    hovered_ = false;
    refreshTint();
}

// The event system stores the new selection before it calls onDeselect() or onSelect(), so state()
// already sees it here.
void Selectable::onSelect() {
    refreshTint();
}

void Selectable::onDeselect() {
    refreshTint();
}

}  // namespace engine
