#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle of `radius` before the transform's scale (the larger of its x and y scales).
class CircleCollider2D final : public Collider2D {
public:
    static void describe(Fields<CircleCollider2D>& fields);

    float radius() const noexcept { return radius_; }
    // Throws ArgumentOutOfRangeError("radius") for a negative radius.
    void setRadius(float radius);

    ColliderGeometry geometry() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
