#pragma once

// Included only by this folder's sources: the rest of the engine never sees Box2D.
#include <box2d/box2d.h>

#include "engine/core/Vector2.h"

namespace engine {

inline b2Vec2 toB2(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 fromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

class Collider2D;

// Every fixture is made for one collider, which its user data names.
inline Collider2D* colliderOf(b2Fixture* fixture) {
    // Box2D keeps user data as an integer wide enough for a pointer.
    return reinterpret_cast<Collider2D*>(  // NOLINT(performance-no-int-to-ptr)
        fixture->GetUserData().pointer);
}

}  // namespace engine
