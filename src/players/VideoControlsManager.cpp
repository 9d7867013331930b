/*
 * Turns pointer movement and mouse buttons into one idle decision per update and applies it to the
 * listed controls. start() seeds the time and position that update() compares with, so the idle
 * time counts from the start. A slide is requested only when an element's own flag disagrees with
 * the decision, which keeps a running slide from being restarted at every update.
 */
#include "src/players/VideoControlsManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "src/common/VESKCam.h"

namespace VeskUtils::Video {

void VideoControlsManager::describe(engine::Fields<VideoControlsManager>& f) {
    f.field("elements", &VideoControlsManager::elements)
        .field("moveSpeed", &VideoControlsManager::moveSpeed)
        .field("inputDelay", &VideoControlsManager::inputDelay);
}

engine::Vector3 VideoControlsManager::pointer() {
    const auto camera = Common::VESKCam::Instance();
    return camera ? camera->mousePosition() : engine::Input::mousePosition();
}

void VideoControlsManager::start() {
    lastInput = engine::Time::time();
    lastMousePosition = pointer();
}

void VideoControlsManager::update() {
    const double now = engine::Time::time();
    const engine::Vector3 position = pointer();
    // A held button renews the time at every update, so the controls stay during a long press with
    // the pointer still.
    const bool held = engine::Input::getMouseButton(0) || engine::Input::getMouseButton(1) ||
                      engine::Input::getMouseButton(2);
    if (position != lastMousePosition || held) {
        lastInput = now;
    }
    lastMousePosition = position;
    // With the last input at 10 and a delay of 4, the controls are still kept at 14 and hide just
    // after.
    const bool idle = now - lastInput > inputDelay;
    for (const auto& element : elements) {
        if (!element) {
            continue;
        }
        if (idle && element->showing) {
            element->Hide(moveSpeed);
        } else if (!idle && !element->showing) {
            element->Show(moveSpeed);
        }
    }
}

}  // namespace VeskUtils::Video
