#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "src/input/MouseEventType.h"

namespace VeskUtils::Events {

using ControlHandler =
    std::function<void(engine::Ref<engine::SceneObject> target, MouseEventType type)>;

// Gives a control's pointer events to `handler` for as long as `owner` lives: a UI button's
// click arrives as CLICK on the button's object, a sprite's events through its mouse event
// component (added when missing).
void attachControlHandler(engine::SceneObject& control, const engine::Component& owner,
                          ControlHandler handler);

}  // namespace VeskUtils::Events
