/*
 * Uses the object's name twice, as the text of its label and as the scene to load on a click. The
 * name must therefore match a scene exactly.
 */
#include "src/menu/DebugSceneButton.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/text/TextMesh.h"
#include "src/input/ControlHandler.h"

namespace VeskUtils::Interface {

void DebugSceneButton::start() {
    if (auto* label = sceneObject().getComponentInChildren<engine::TextMesh>(true)) {
        // The label is optional; without a TextMesh the button still gets its click handler.
        label->setText(sceneObject().name());
    }
    VeskUtils::Events::attachControlHandler(
        sceneObject(), *this, [this](auto, VeskUtils::Events::MouseEventType type) {
            if (type == VeskUtils::Events::MouseEventType::CLICK) {
                engine::Runtime::current().scenes().loadScene(sceneObject().name());
            }
        });
}

}  // namespace VeskUtils::Interface
