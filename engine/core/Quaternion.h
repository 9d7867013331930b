#pragma once

#include "engine/core/Vector3.h"

namespace engine {

// Rotations. Euler angles are in degrees and applied about z, then x, then y.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static Quaternion identity() { return {}; }
    static Quaternion euler(Vector3 degrees);
    static Quaternion angleAxis(float degrees, Vector3 axis);

    // The angles in [0, 360) that rebuild this rotation.
    Vector3 eulerAngles() const;
    Quaternion inverse() const { return {-x, -y, -z, w}; }
    Quaternion normalized() const;

    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(Vector3 v) const;
    bool operator==(const Quaternion&) const = default;
};

}  // namespace engine
