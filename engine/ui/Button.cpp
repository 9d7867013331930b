#include "engine/ui/Button.h"

#include "engine/core/Ref.h"

namespace engine {

void Button::describe(Fields<Button>& f) {
    f.inherit<Selectable>().field("onClick", &Button::boundClick_);
}

void Button::onPointerClick(const PointerEventData&) {
    if (!isInteractable()) {
        return;
    }
    // A listener may destroy this button; its bound calls then go with it.
    const Ref<Button> self(this);
    onClick();
    if (self) {
        boundClick_();
    }
}

}  // namespace engine
