#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "src/input/MouseEventType.h"

namespace VeskUtils::Interface {

using MenuHandler = std::function<void(engine::Ref<engine::SceneObject> target,
                                       VeskUtils::Events::MouseEventType type)>;

// Gives a menu control's pointer events to `handler` for as long as `owner` lives: a UI button's
// click arrives as CLICK on the button's object, a sprite's events through its mouse event
// component (added when missing).
void attachMenuHandler(engine::SceneObject& control, const engine::Component& owner,
                       MenuHandler handler);

}  // namespace VeskUtils::Interface
