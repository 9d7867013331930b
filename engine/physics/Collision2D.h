#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

class Collider2D;

// A contact between two solid colliders, as one of the two sides sees it.
struct Collision2D {
    // The other side's collider.
    Ref<Collider2D> collider;
    // This side's collider.
    Ref<Collider2D> ownCollider;
    // World points of the contact when it began; none when it ends.
    std::vector<Vector2> points;
    // Unit normal pointing from the other collider toward this one (up, for a body landing on
    // the ground); zero when the contact ends.
    Vector2 normal;
};

}  // namespace engine
