#pragma once

#include "engine/render/SpriteRenderer.h"
#include "src/input/GenericMouseEvent.h"

namespace VeskUtils::Events {

// Pointer events whose target is the object's sprite renderer; at most one per object (take it
// with getOrAddComponent).
class SpriteRendererMouseEvent final : public GenericMouseEvent<engine::SpriteRenderer> {
public:
    static void describe(engine::Fields<SpriteRendererMouseEvent>& f) {
        f.inherit<GenericMouseEvent<engine::SpriteRenderer>>();
    }
};

}  // namespace VeskUtils::Events
