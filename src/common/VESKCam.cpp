/*
 * Fits the camera's viewport to the target aspect: once on waking, then every second from a
 * routine started on enabling. Both paths end in updateAspect with explicit sizes.
 */
#include "src/common/VESKCam.h"

#include "engine/core/Console.h"
#include "engine/core/Rect.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace VeskUtils::Common {

engine::Vector3 VESKCam::mousePosition() const {
    return engine::Input::mousePosition();
}

void VESKCam::updateAspect() {
    updateAspect(engine::Screen::width(), engine::Screen::height());
}

void VESKCam::updateAspect(int sWidth, int sHeight) {
    if (!attachedCamera || sWidth <= 0 || sHeight <= 0) {
        return;
    }
    // At 1024x768 and 16:9, r is 1.333 / 1.778 = 0.75: full width, height 0.75, and a band of
    // 0.125 above and below.
    const float r = (static_cast<float>(sWidth) / static_cast<float>(sHeight)) / targetaspect;
    if (r < 1) {
        attachedCamera->setRect({0, (1 - r) / 2, 1, r});
    } else {
        const float width = 1 / r;
        attachedCamera->setRect({(1 - width) / 2, 0, width, 1});
    }
}

void VESKCam::awake() {
    attachedCamera = getComponent<engine::Camera>();
    if (!attachedCamera) {
        engine::Console::warning("VESKCam on '" + sceneObject().name() +
                                 "' has no camera to fit to the screen.");
    }
    instance_ = this;
    // Needs attachedCamera, so it follows the lookup; without a camera it does nothing.
    updateAspect();
}

void VESKCam::onEnable() {
    startRoutine(reapplyEverySecond());
}

engine::Routine VESKCam::reapplyEverySecond() {
    while (true) {
        co_yield engine::wait::realSeconds(1);
        updateAspect();
    }
}

}  // namespace VeskUtils::Common
