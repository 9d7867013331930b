/*
 * Ends the application from the menu, either by a click that arrives through the object's mouse
 * event system or by Escape, which is polled in each update. Both ways call the static CloseApp,
 * but only Escape asks the parental gate first.
 */
#include "src/menu/InterfaceCloseButton.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/FieldCodec.h"
#include "src/input/MouseEventProccessor.h"
#include "src/ui/ParentalGate.h"

namespace VeskUtils::Interface {

void InterfaceCloseButton::describe(engine::Fields<InterfaceCloseButton>& fields) {
    fields.field("spriteRenderer", &InterfaceCloseButton::spriteRenderer);
}

void InterfaceCloseButton::CloseApp() {
    engine::Application::quit();
}

void InterfaceCloseButton::start() {
    // The event system is taken from the object or added to it, so the scene needn't supply one,
    // and the reference is set before it is used below.
    mouseEventSystem = sceneObject().getOrAddComponent<VeskUtils::Events::MouseEventSystem>();
    mouseEventSystem->MouseEvent.add([button = engine::Ref<InterfaceCloseButton>(this)](
                                         auto, VeskUtils::Events::MouseEventType type) {
        // The Ref is tested first, so an event that outlives this component can't quit the
        // application.
        if (button && type == VeskUtils::Events::MouseEventType::CLICK) {
            CloseApp();
        }
    });
    VeskUtils::Events::MouseEventProccessor::Instance().captureMouseMouveEvents = true;
}

void InterfaceCloseButton::update() {
    // While the parental gate is up, Escape gives up the gate, not the application.
    if (engine::Input::getKeyDown(engine::KeyCode::Escape) && !UI::ParentalGate::TakesEscape()) {
        CloseApp();
    }
}

}  // namespace VeskUtils::Interface
