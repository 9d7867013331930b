/*
 * Reduces a transform's matrix to a 2D affine map and a pose without scale. PhysicsWorld
 * multiplies the inverse of a body's rigid map by a collider's world map, then compares the result
 * with the stored placement to decide whether to rebuild the fixture.
 */
#include "engine/physics/Placement2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Pose2D::finite() const {
    return std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(angle);
}

Affine2 Affine2::fromMatrix(const Matrix4& m) {
    return {m.at(0, 0), m.at(1, 0), m.at(0, 1), m.at(1, 1), m.at(0, 3), m.at(1, 3)};
}

Affine2 Affine2::rigid(const Pose2D& pose) {
    const float cos = std::cos(pose.angle);
    const float sin = std::sin(pose.angle);
    return {cos, sin, -sin, cos, pose.position.x, pose.position.y};
}

// Applies `o` first, then this map, so the order of the factors matters.
Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::inverse() const {
    const float det = a * d - b * c;
    if (det == 0) {
        return {0, 0, 0, 0, 0, 0};  // a flattened map has no inverse; nothing maps back onto it
    }
    const float ia = d / det;
    const float ib = -b / det;
    const float ic = -c / det;
    const float id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

float Affine2::xScale() const {
    return std::hypot(a, b);
}
float Affine2::yScale() const {
    return std::hypot(c, d);
}

namespace {
// The tolerance is absolute up to magnitude 1 and relative beyond: 1e-4 allows 0.05 at 500. NaN
// never compares near.
bool near(float x, float y, float tolerance) {
    return std::abs(x - y) <= tolerance * std::max({1.0f, std::abs(x), std::abs(y)});
}
}  // namespace

bool Affine2::nearlyEquals(const Affine2& o, float tolerance) const {
    return near(a, o.a, tolerance) && near(b, o.b, tolerance) && near(c, o.c, tolerance) &&
           near(d, o.d, tolerance) && near(tx, o.tx, tolerance) && near(ty, o.ty, tolerance);
}

// The angle comes from the x axis alone, within one turn: axis (0, 2) gives pi/2, and a negative x
// scale reads as a half turn.
Pose2D poseOf(const Transform& transform) {
    const Matrix4& m = transform.localToWorldMatrix();
    return {{m.at(0, 3), m.at(1, 3)}, std::atan2(m.at(1, 0), m.at(0, 0))};
}

}  // namespace engine
