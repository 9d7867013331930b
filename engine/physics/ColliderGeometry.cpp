/*
 * Carries a local outline through an affine map and measures the result. Boxes are measured by
 * their corners, circles by centre and radius, so place() leaves the fields of the other kind at
 * their defaults.
 */
#include "engine/physics/ColliderGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

PlacedShape place(const ColliderGeometry& geometry, const Affine2& map) {
    PlacedShape placed;
    placed.kind = geometry.kind;
    placed.center = map.apply(geometry.center);
    if (geometry.kind == ColliderGeometry::Kind::Circle) {
        // A radius of 0.5 under scales 2 and 3 becomes 1.5.
        placed.radius = geometry.radius * std::max(map.xScale(), map.yScale());
        return placed;
    }
    const Vector2 half = geometry.size / 2;
    const Vector2 c = geometry.center;
    // The corners go around the box in order, so 1 and 3 are the neighbours of 0; smallestExtent()
    // depends on that.
    placed.corners = {
        map.apply({c.x - half.x, c.y - half.y}), map.apply({c.x + half.x, c.y - half.y}),
        map.apply({c.x + half.x, c.y + half.y}), map.apply({c.x - half.x, c.y + half.y})};
    return placed;
}

float PlacedShape::smallestExtent() const {
    if (kind == ColliderGeometry::Kind::Circle) {
        return 2 * radius;
    }
    // A box carried through a shear is a parallelogram: its narrowest width is its height over
    // the longer side.
    const Vector2 a = corners[1] - corners[0];
    const Vector2 b = corners[3] - corners[0];
    const float longer = std::max(a.magnitude(), b.magnitude());
    // The cross product of two adjacent sides is the area: a 4 by 1 box gives 4 / 4 = 1. A box
    // shrunk to a point has no longer side to divide by and yields 0.
    const float area = std::abs(a.x * b.y - a.y * b.x);
    return longer > 0 ? std::min(area / longer, std::min(a.magnitude(), b.magnitude())) : 0;
}

Rect PlacedShape::bounds() const {
    if (kind == ColliderGeometry::Kind::Circle) {
        return {center.x - radius, center.y - radius, 2 * radius, 2 * radius};
    }
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (const Vector2& p : corners) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace engine
