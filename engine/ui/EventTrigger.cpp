/*
 * Routes each pointer event to its own list of bound calls through fire, which passes a Ref to the
 * element's object. The pointer data is dropped on the way, so bound calls get no position or
 * press details.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::describe(Fields<EventTrigger>& f) {
    f.field("pointerDown", &EventTrigger::pointerDown)
        .field("pointerUp", &EventTrigger::pointerUp)
        .field("pointerEnter", &EventTrigger::pointerEnter)
        .field("pointerExit", &EventTrigger::pointerExit)
        .field("pointerClick", &EventTrigger::pointerClick);
}

void EventTrigger::onPointerDown(const PointerEventData&) {
    fire(pointerDown);
}

void EventTrigger::onPointerUp(const PointerEventData&) {
    fire(pointerUp);
}

void EventTrigger::onPointerEnter(const PointerEventData&) {
    fire(pointerEnter);
}

void EventTrigger::onPointerExit(const PointerEventData&) {
    fire(pointerExit);
}

void EventTrigger::onPointerClick(const PointerEventData&) {
    fire(pointerClick);
}

}  // namespace engine
