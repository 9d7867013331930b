#pragma once

#include "engine/core/Matrix4.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

namespace engine {

// Where a body stands in the plane: a position and an angle in radians.
struct Pose2D {
    Vector2 position;
    float angle = 0;

    bool finite() const;
    bool operator==(const Pose2D&) const = default;
};

// The plane part of an affine map: p' = (a x + c y + tx, b x + d y + ty). Scale, mirroring and the
// shadow of rotations about x or y all survive in it, so shapes follow their objects exactly.
struct Affine2 {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static Affine2 fromMatrix(const Matrix4& m);
    static Affine2 rigid(const Pose2D& pose);

    Vector2 apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2 operator*(const Affine2& o) const;
    Affine2 inverse() const;
    // Lengths of the images of the unit x and y axes.
    float xScale() const;
    float yScale() const;
    // Every coefficient within `tolerance`, relative to its size once that exceeds 1.
    bool nearlyEquals(const Affine2& o, float tolerance) const;
    bool operator==(const Affine2&) const = default;
};

// The pose of a transform in the plane: its world position and the direction of its x axis.
Pose2D poseOf(const Transform& transform);

constexpr float kDegreesPerRadian = 57.29577951308232f;

}  // namespace engine
