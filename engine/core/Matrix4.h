/*
 * A plain value type holding a transform in sixteen floats, the identity by default, with access
 * by row and column.
 */
#pragma once

#include <array>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// Column-major affine 4x4 matrix.
struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4 identity() { return {}; }
    static Matrix4 trs(Vector3 translation, const Quaternion& rotation, Vector3 scale);

    // Columns lie one after another, so at(0, 3), the x translation, is m[12]. Both indices must
    // be 0 to 3.
    float& at(int row, int column) { return m[column * 4 + row]; }
    float at(int row, int column) const { return m[column * 4 + row]; }

    Matrix4 operator*(const Matrix4& o) const;
    Vector3 multiplyPoint(Vector3 p) const;
    Vector3 multiplyVector(Vector3 v) const;
    // Inverse of an affine matrix.
    Matrix4 inverse() const;
};

}  // namespace engine
