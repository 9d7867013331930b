/*
 * Sets up what overlay canvases share; a derived class that overrides awake must call this one to
 * have canvas set.
 */
#include "src/ui/InterfaceCanvasElement.h"

#include "engine/core/SceneObject.h"
#include "src/input/KeyboardFocus.h"

namespace VeskUtils::Interface::UI {

void InterfaceCanvasElement::awake() {
    canvas = sceneObject().getComponent<engine::Canvas>();
    Events::KeyboardFocus::ensure();
}

void InterfaceCanvasElement::dispatchClosed() {
    ElementClosed(*this);
}

}  // namespace VeskUtils::Interface::UI
