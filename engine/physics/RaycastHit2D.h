#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

class Collider2D;

// One collider met by a ray.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    // Where the ray meets the outline; the origin itself for a collider the ray starts in.
    Vector2 point;
    // The outline's outward normal there; against the ray for a collider the ray starts in.
    Vector2 normal;
    // Along the ray from its origin, in world units.
    float distance = 0;
};

}  // namespace engine
