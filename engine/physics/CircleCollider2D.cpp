/*
 * Keeps a circle's radius, registers it as a field with its checked setter, and supplies the
 * outline. A negative radius throws before anything changes; zero is accepted.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/core/Errors.h"
#include "engine/physics/Finite.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Fields.h"

namespace engine {

void CircleCollider2D::describe(Fields<CircleCollider2D>& fields) {
    fields.inherit<Collider2D>().property("radius", &CircleCollider2D::radius,
                                          &CircleCollider2D::setRadius);
}

void CircleCollider2D::setRadius(float radius) {
    requireFinite(radius, "radius");
    if (radius < 0) {
        throw ArgumentOutOfRangeError("radius", "A circle cannot have a negative radius.");
    }
    radius_ = radius;
    outlineChanged();
}

ColliderGeometry CircleCollider2D::geometry() const {
    // The empty braces leave the size at its default, as a circle uses only centre and radius.
    return {ColliderGeometry::Kind::Circle, offset(), {}, radius_};
}

}  // namespace engine
