/*
 * Narrows the general control handler down to clicks by wrapping the caller's function in a
 * filter.
 */
#include "src/gametoolkit/ClickHandler.h"

#include "src/input/ControlHandler.h"

namespace VeskUtils::GameUtil {

void addClickHandler(engine::SceneObject& target, const engine::Component& owner,
                     std::function<void(engine::SceneObject& clicked)> handler) {
    Events::attachControlHandler(
        target, owner,
        [handler = std::move(handler)](engine::Ref<engine::SceneObject> clicked,
                                       Events::MouseEventType type) {
            // The reference is tested first because the handler takes a plain reference, which
            // cannot be empty.
            if (clicked && type == Events::MouseEventType::CLICK) {
                handler(*clicked);
            }
        });
}

}  // namespace VeskUtils::GameUtil
