#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace VeskUtils::GameUtil {

// Calls the handler for each click on the object (a UI button, or a sprite made clickable; no
// other pointer event) while the owning component is there.
void addClickHandler(engine::SceneObject& target, const engine::Component& owner,
                     std::function<void(engine::SceneObject& clicked)> handler);

}  // namespace VeskUtils::GameUtil
