#include "engine/ui/Button.h"

namespace engine {

void Button::describe(Fields<Button>& f) {
    f.inherit<Selectable>();
}

void Button::onPointerClick(const PointerEventData&) {
    if (isInteractable()) {
        onClick();
    }
}

}  // namespace engine
