/*
 * Connects a sprite button to pointer events: awake finds or adds a MouseEventSystem on the same
 * object and forwards its events to the virtual HandleMouseEvent, where derived buttons can react.
 * The base handler only validates the type.
 */
#include "src/ui/InterfaceButton.h"

#include "engine/core/Errors.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Image.h"
#include "src/input/KeyboardFocus.h"
#include "src/input/MouseEventProccessor.h"

namespace VeskUtils::Interface {

using VeskUtils::Events::MouseEventType;

void InterfaceButton::describe(engine::Fields<InterfaceButton>& fields) {
    fields.field("normalState", &InterfaceButton::normalState)
        .field("overState", &InterfaceButton::overState);
}

void InterfaceButton::awake() {
    VeskUtils::Events::KeyboardFocus::ensure();
    if (getComponent<engine::Image>()) {
        return;
    }
    mEventSystem = sceneObject().getOrAddComponent<VeskUtils::Events::MouseEventSystem>();
    // The listener holds a Ref and tests it, so an event that comes after the button is gone does
    // nothing.
    mEventSystem->MouseEvent.add([button = engine::Ref<InterfaceButton>(this)](
                                     engine::Ref<engine::SceneObject> target, MouseEventType type) {
        if (button) {
            button->HandleMouseEvent(std::move(target), type);
        }
    });
    // Set on the shared processor, so it reaches beyond this button.
    VeskUtils::Events::MouseEventProccessor::Instance().captureMouseMouveEvents = true;
}

void InterfaceButton::HandleMouseEvent(engine::Ref<engine::SceneObject>, MouseEventType type) {
    // Relies on CLICK being the lowest and EXIT the highest value of the enum.
    if (type < MouseEventType::CLICK || type > MouseEventType::EXIT) {
        throw engine::ArgumentOutOfRangeError("type");
    }
    // Only EXIT matters, to give the cursor back to the system; the platform never changes the
    // cursor, so there is nothing to give back.
}

}  // namespace VeskUtils::Interface
