/*
 * Turns the object about its z axis toward a touch. On each update one touch is picked and its
 * world position goes to LookAtCoord, which does nothing while the sleep flag is set. A routine
 * started by Sleep raises and later lowers that flag, and WakeUp lowers it early.
 */
#include "src/gametoolkit/LookAtMouse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace VeskUtils::GameUtil {

void LookAtMouse::update() {
    if (!AutoLook || engine::Input::touchCount() == 0) {
        return;
    }
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        return;
    }
    for (const engine::Touch& touch : engine::Input::touches()) {
        // The first touch that began or moved wins; a resting finger is passed over.
        if (touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Moved) {
            LookAtCoord(camera->screenToWorldPoint({touch.position.x, touch.position.y, 0}));
            return;
        }
    }
}

void LookAtMouse::LookAtCoord(engine::Vector3 point) {
    if (_isSleeping) {
        return;
    }
    const engine::Vector3 direction = (point - transform().position()).normalized();
    float angle = std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>;
    // The limits apply to the angle from the x axis, before the shift by 90: a point straight
    // above gives 90, hence a rotation of 0.
    if (clamp) {
        angle = std::max(minAngle, std::min(angle, maxAngle));
    }
    transform().setEulerAngles({0, 0, angle - 90});
}

void LookAtMouse::Sleep(float seconds) {
    sleepRoutine = startRoutine(sleepFor(seconds));
}

void LookAtMouse::WakeUp() {
    // Stopping the routine also cancels a sleep that has not begun yet, which would otherwise set
    // the flag at the end of the frame.
    if (sleepRoutine) {
        stopRoutine(sleepRoutine);
        sleepRoutine = {};
    }
    _isSleeping = false;
}

engine::Routine LookAtMouse::sleepFor(float seconds) {
    co_yield engine::wait::endOfFrame();
    _isSleeping = true;
    co_yield engine::wait::seconds(seconds);
    _isSleeping = false;
    sleepRoutine = {};
}

}  // namespace VeskUtils::GameUtil
