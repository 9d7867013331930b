#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle, `size` wide and high before the transform's scale.
class BoxCollider2D final : public Collider2D {
public:
    static void describe(Fields<BoxCollider2D>& fields);

    Vector2 size() const noexcept { return size_; }
    // Throws ArgumentOutOfRangeError("size") for a negative width or height.
    void setSize(Vector2 size);

    ColliderGeometry geometry() const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
