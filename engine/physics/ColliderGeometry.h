#pragma once

#include <array>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Placement2D.h"

namespace engine {

// The outline of a collider in its object's local space: a box (centre and size) or a circle
// (centre and radius).
struct ColliderGeometry {
    enum class Kind { Box, Circle };

    Kind kind = Kind::Box;
    Vector2 center;
    Vector2 size;
    float radius = 0;

    bool operator==(const ColliderGeometry&) const = default;
};

// An outline carried into another space: a box becomes four corners, a circle keeps its shape
// with the larger of the two axis scales (a circle cannot be stretched).
struct PlacedShape {
    ColliderGeometry::Kind kind = ColliderGeometry::Kind::Box;
    std::array<Vector2, 4> corners{};
    Vector2 center;
    float radius = 0;

    // The narrowest width of a box, or the diameter of a circle.
    float smallestExtent() const;
    Rect bounds() const;
};

PlacedShape place(const ColliderGeometry& geometry, const Affine2& map);

}  // namespace engine
