/*
 * Subscribes a handler to a button's click or, without a button, to the mouse event component.
 * Both listeners hold a Ref to the owner and test it at each event, so they stay subscribed but
 * fall silent once the owner is gone.
 */
#include "src/input/ControlHandler.h"

#include <utility>

#include "engine/ui/Button.h"
#include "src/input/MouseEventSystem.h"

namespace VeskUtils::Events {

void attachControlHandler(engine::SceneObject& control, const engine::Component& owner,
                          ControlHandler handler) {
    engine::Ref<const engine::Component> alive(&owner);
    if (auto* button = control.getComponent<engine::Button>()) {
        // The click brings no arguments, so the target is captured here and the type is fixed.
        button->onClick.add([alive, handler = std::move(handler),
                             target = engine::Ref<engine::SceneObject>(&control)] {
            if (alive) {
                handler(target, MouseEventType::CLICK);
            }
        });
        return;
    }
    // Each call adds another listener; attaching twice means being called twice.
    control.getOrAddComponent<MouseEventSystem>().MouseEvent.add(
        [alive, handler = std::move(handler)](engine::Ref<engine::SceneObject> target,
                                              MouseEventType type) {
            if (alive) {
                handler(std::move(target), type);
            }
        });
}

}  // namespace VeskUtils::Events
