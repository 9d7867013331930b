#include "src/gametoolkit/ClickHandler.h"

#include "src/input/MouseEventSystem.h"

namespace VeskUtils::GameUtil {

void addClickHandler(engine::SceneObject& target, const engine::Component& owner,
                     std::function<void(engine::SceneObject& clicked)> handler) {
    auto& events = target.getOrAddComponent<Events::MouseEventSystem>();
    events.MouseEvent.add(
        [alive = engine::Ref<const engine::Component>(&owner), handler = std::move(handler)](
            engine::Ref<engine::SceneObject> clicked, Events::MouseEventType type) {
            if (alive && clicked && type == Events::MouseEventType::CLICK) {
                handler(*clicked);
            }
        });
}

}  // namespace VeskUtils::GameUtil
