#pragma once

#include "engine/core/SceneObject.h"
#include "src/input/GenericMouseEvent.h"

namespace VeskUtils::Events {

// Pointer events whose target is the scene object itself; at most one per object (take it with
// getOrAddComponent).
class MouseEventSystem final : public GenericMouseEvent<engine::SceneObject> {
public:
    static void describe(engine::Fields<MouseEventSystem>& f) {
        f.inherit<GenericMouseEvent<engine::SceneObject>>();
    }
};

}  // namespace VeskUtils::Events
