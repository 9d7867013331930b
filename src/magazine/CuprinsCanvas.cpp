/*
 * Shows a menu canvas and hides it again. Activate stops the shared mouse processor's capture
 * before the canvas appears. start ties the close button to closeMe, which leaves the notification
 * to a routine.
 */
#include "src/magazine/CuprinsCanvas.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/FieldCodec.h"
#include "src/input/MouseEventProccessor.h"

namespace VeskUtils::Interface::UI {

void CuprinsCanvas::describe(engine::Fields<CuprinsCanvas>& fields) {
    fields.field("closeButton", &CuprinsCanvas::closeButton);
}

void CuprinsCanvas::start() {
    if (closeButton) {
        closeButton->onClick.add(*this, &CuprinsCanvas::closeMe);
    }
}

void CuprinsCanvas::Activate() {
    VeskUtils::Events::MouseEventProccessor::Instance().setCaptureEvents(false);
    // Both switches are needed: closeMe disables just the canvas, while the object itself may
    // start inactive.
    sceneObject().setActive(true);
    if (canvas) {
        canvas->setEnabled(true);
    }
}

void CuprinsCanvas::closeMe() {
    if (canvas) {
        canvas->setEnabled(false);
    }
    startRoutine(dispatchClosedLater());
}

engine::Routine CuprinsCanvas::dispatchClosedLater() {
    co_yield engine::wait::seconds(0.1);
    dispatchClosed();
}

}  // namespace VeskUtils::Interface::UI
