/*
 * Turns each frame's pointer input into handler calls on scene objects. beginFrame() sets the
 * order: drop a finished press, find the object under the pointer, send exits and enters, handle
 * press, drag and release, and last update the selected object. Clicks, presses, drags and
 * selection go to the nearest object, from the hit upwards, that has an active handler. press()
 * stores its targets, so drags and the release reach them wherever the pointer has moved.
 */
#include "engine/ui/UiEventSystem.h"

#include <algorithm>
#include <exception>
#include <tuple>

#include "engine/core/Console.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

template <class H>
bool handles(const SceneObject& object) {
    for (H* handler : object.getComponents<H>()) {
        // The handler interfaces are not Components themselves, so the cast goes across to the
        // Component of the same object. Its result is used unchecked: each H found must belong to
        // a Component.
        if (dynamic_cast<Component*>(handler)->isActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// The nearest object from `from` up through its ancestors with an active H.
template <class H>
SceneObject* handlerOf(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->parent()) {
        if (handles<H>(*o)) {
            return o;
        }
    }
    return nullptr;
}

// Calls every active H of the object; a handler that fails is reported and the others still run.
template <class H, class Call>
void send(SceneObject* target, Call call) {
    if (!target) {
        return;
    }
    // Collected as Refs before the first call, because a handler may destroy or disable other
    // components; each one is checked again just before its turn.
    std::vector<Ref<Component>> receivers;
    for (H* handler : target->getComponents<H>()) {
        receivers.emplace_back(dynamic_cast<Component*>(handler));
    }
    for (const Ref<Component>& receiver : receivers) {
        Component* c = receiver.get();
        if (!c || !c->isActiveAndEnabled()) {
            continue;
        }
        try {
            call(*dynamic_cast<H*>(c));
        } catch (const std::exception& e) {
            Console::exception(e);
        }
    }
}

// Tuples compare from left to right, and true is greater than false: an overlay with order 0 comes
// above a camera canvas on layer 5.
auto stackingKey(const Canvas& c) {
    return std::make_tuple(c.renderMode() == CanvasRenderMode::ScreenSpaceOverlay, c.sortingLayer(),
                           c.sortingOrder());
}

}  // namespace

UiEventSystem::UiEventSystem() {
    // Systems step in the order they were made: input must be read before it is routed.
    Runtime::current().system<InputSystem>();
}

UiEventSystem& UiEventSystem::current() {
    return Runtime::current().system<UiEventSystem>();
}

void UiEventSystem::add(Canvas& canvas) {
    canvases_.emplace_back(&canvas);
}

void UiEventSystem::remove(Canvas& canvas) {
    // Entries whose canvas is gone are dropped in the same pass.
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

std::vector<Canvas*> UiEventSystem::canvasesTopFirst() const {
    std::vector<Canvas*> top;
    // Walked backwards and sorted stably, so among canvases with equal keys the one added last
    // comes first.
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it) {
        if (Canvas* c = it->get(); c && c->isActiveAndEnabled()) {
            top.push_back(c);
        }
    }
    std::stable_sort(top.begin(), top.end(), [](const Canvas* a, const Canvas* b) {
        return stackingKey(*a) > stackingKey(*b);
    });
    return top;
}

Graphic* UiEventSystem::raycast(Vector2 screen) const {
    for (Canvas* canvas : canvasesTopFirst()) {
        const auto graphics = canvas->graphics();
        // Within a canvas the last graphic in the list counts as the topmost, so it is tested
        // first.
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            if ((*it)->raycast(screen)) {
                return *it;
            }
        }
    }
    return nullptr;
}

void UiEventSystem::beginFrame() {
    const InputSystem& input = Runtime::current().system<InputSystem>();
    // The press is cleared one frame late so that pressedWidget() still answers during the frame
    // of the release.
    if (releasedLastFrame_) {
        releasedLastFrame_ = false;
        pointer_.pressed.reset();
        pointer_.dragging = false;
        pressHandler_.reset();
        dragHandler_.reset();
    }
    // A finger hovers only while it touches. The frame in which it lifts counts too, or release()
    // would find no hit and could not send a click.
    const bool touching = input.mouseButton(0) || input.mouseButtonUp(0);
    track(input.pointerPosition(), !input.pointerFromTouch() || touching);
    const bool down = input.mouseButtonDown(0);
    const bool up = input.mouseButtonUp(0);
    if (down && up && input.mouseButton(0)) {
        // Released, then pressed again, within one frame.
        release();
        press();
    } else {
        if (down) {
            press();
        } else if (pressing_ && pointer_.delta != Vector2{}) {
            move();
        }
        // A press and release within one frame, with the button up at the end, runs press() above
        // and then release() here.
        if (up && pressing_) {
            release();
        }
    }
    updateSelected();
}

void UiEventSystem::track(Vector2 position, bool hovering) {
    // Must come before the position is overwritten, as it needs last frame's value.
    pointer_.delta = position - pointer_.position;
    pointer_.position = position;
    Graphic* hit = hovering ? raycast(position) : nullptr;
    pointer_.hit = hit ? &hit->sceneObject() : nullptr;
    hover(pointer_.hit.get());
}

// Compares the old and new ancestor chains, so shared ancestors hear nothing. Moving from button A
// to button B in the same panel sends an exit to A and an enter to B. Exits run from the hit
// object upwards, enters from the root downwards.
void UiEventSystem::hover(SceneObject* hit) {
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* o = hit; o; o = o->parent()) {
        chain.emplace_back(o);
    }
    const auto contains = [](const std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& o) {
        return std::find(list.begin(), list.end(), o) != list.end();
    };
    const auto previous = std::exchange(hovered_, chain);
    for (const Ref<SceneObject>& left : previous) {
        if (left && !contains(chain, left)) {
            send<PointerExitHandler>(left.get(), [this](auto& h) { h.onPointerExit(pointer_); });
        }
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (*it && !contains(previous, *it)) {
            send<PointerEnterHandler>(it->get(), [this](auto& h) { h.onPointerEnter(pointer_); });
        }
    }
}

void UiEventSystem::press() {
    pressing_ = true;
    pointer_.pressPosition = pointer_.position;
    pointer_.pressed = pointer_.hit;
    pointer_.dragging = false;
    SceneObject* hit = pointer_.hit.get();
    // Selection moves before the pointer-down call, so the old object is deselected first. With no
    // SelectHandler above the hit, the selection is cleared.
    setSelected(handlerOf<SelectHandler>(hit));
    SceneObject* handler = handlerOf<PointerDownHandler>(hit);
    // An object that handles only clicks is remembered too, since release() compares the click
    // target with pressHandler_.
    pressHandler_ = handler ? handler : handlerOf<PointerClickHandler>(hit);
    dragHandler_ = handlerOf<DragHandler>(hit);
    send<PointerDownHandler>(pressHandler_.get(), [this](auto& h) { h.onPointerDown(pointer_); });
}

void UiEventSystem::move() {
    if (!dragHandler_) {
        return;
    }
    // onBeginDrag() waits for the first movement, and the same movement is then also sent as
    // onDrag().
    if (!pointer_.dragging) {
        pointer_.dragging = true;
        send<DragHandler>(dragHandler_.get(), [this](auto& h) { h.onBeginDrag(pointer_); });
    }
    send<DragHandler>(dragHandler_.get(), [this](auto& h) { h.onDrag(pointer_); });
}

void UiEventSystem::release() {
    pressing_ = false;
    releasedLastFrame_ = true;
    send<PointerUpHandler>(pressHandler_.get(), [this](auto& h) { h.onPointerUp(pointer_); });
    SceneObject* clicked = handlerOf<PointerClickHandler>(pointer_.hit.get());
    // A click needs press and release to resolve to the same object. Releasing over a child
    // without its own click handler still clicks a pressed button; releasing outside it does not.
    if (clicked && pressHandler_.get() == clicked) {
        send<PointerClickHandler>(clicked, [this](auto& h) { h.onPointerClick(pointer_); });
    }
    if (pointer_.dragging) {
        send<DragHandler>(dragHandler_.get(), [this](auto& h) { h.onEndDrag(pointer_); });
    }
}

void UiEventSystem::setSelected(SceneObject* object) {
    if (selected_.get() == object) {
        return;
    }
    const Ref<SceneObject> previous = std::exchange(selected_, object);
    send<SelectHandler>(previous.get(), [](auto& h) { h.onDeselect(); });
    // An onDeselect() handler may itself have changed the selection; then this object must not be
    // told that it is selected.
    if (selected_.get() == object) {
        send<SelectHandler>(object, [](auto& h) { h.onSelect(); });
    }
}

void UiEventSystem::updateSelected() {
    SceneObject* selected = selected_.get();
    // An inactive object stays selected but gets no updates.
    if (selected && selected->activeInHierarchy()) {
        send<UpdateSelectedHandler>(selected, [](auto& h) { h.onUpdateSelected(); });
    }
}

}  // namespace engine
