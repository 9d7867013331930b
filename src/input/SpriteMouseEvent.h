#pragma once

#include "engine/render/SpriteRenderer.h"
#include "src/input/GenericMouseEvent.h"

namespace VeskUtils::Events {

// Pointer events whose target is the object's sprite renderer.
class SpriteMouseEvent final : public GenericMouseEvent<engine::SpriteRenderer> {
public:
    static void describe(engine::Fields<SpriteMouseEvent>& f) {
        f.inherit<GenericMouseEvent<engine::SpriteRenderer>>();
    }
};

}  // namespace VeskUtils::Events
