/*
 * Gives a control one handler for clicks, whether it is a UI button or a plain object with mouse
 * events. The owner is watched through a Ref, and the handler is skipped once the owner is gone.
 */
#include "src/menu/MenuClick.h"

#include <utility>

#include "engine/ui/Button.h"
#include "src/input/MouseEventSystem.h"

namespace VeskUtils::Interface {

void attachMenuHandler(engine::SceneObject& control, const engine::Component& owner,
                       MenuHandler handler) {
    engine::Ref<const engine::Component> alive(&owner);
    if (auto* button = control.getComponent<engine::Button>()) {
        button->onClick.add([alive, handler = std::move(handler),
                             target = engine::Ref<engine::SceneObject>(&control)] {
            if (alive) {
                // A UI button reports only clicks, so the type is fixed and the control itself is
                // the target.
                handler(target, VeskUtils::Events::MouseEventType::CLICK);
            }
        });
        return;
    }
    control.getOrAddComponent<VeskUtils::Events::MouseEventSystem>().MouseEvent.add(
        [alive, handler = std::move(handler)](engine::Ref<engine::SceneObject> target,
                                              VeskUtils::Events::MouseEventType type) {
            if (alive) {
                // Events of other types come through here too, so a handler must test the type
                // itself.
                handler(std::move(target), type);
            }
        });
}

}  // namespace VeskUtils::Interface
