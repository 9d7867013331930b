#pragma once

#include "engine/core/Vector3.h"

namespace engine {

// A half-line from an origin along a unit direction.
struct Ray {
    Vector3 origin;
    Vector3 direction;

    Vector3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
