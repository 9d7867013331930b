#include "engine/ui/Button.h"

namespace engine {

void Button::describe(Fields<Button>& f) {
    f.inherit<Selectable>().field("onClick", &Button::boundClick_);
}

void Button::onPointerClick(const PointerEventData&) {
    if (isInteractable()) {
        onClick();
        boundClick_();
    }
}

}  // namespace engine
