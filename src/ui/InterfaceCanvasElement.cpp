#include "src/ui/InterfaceCanvasElement.h"

#include "engine/core/SceneObject.h"

namespace VeskUtils::Interface::UI {

void InterfaceCanvasElement::awake() {
    canvas = sceneObject().getComponent<engine::Canvas>();
}

void InterfaceCanvasElement::dispatchClosed() {
    ElementClosed(*this);
}

}  // namespace VeskUtils::Interface::UI
