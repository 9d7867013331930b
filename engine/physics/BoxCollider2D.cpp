/*
 * Keeps a box's size, registers it as a field with its checked setter, and supplies the outline.
 * The checks run before the assignment, so a negative size leaves the old one in place; zero is
 * accepted.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Errors.h"
#include "engine/physics/Finite.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Fields.h"

namespace engine {

void BoxCollider2D::describe(Fields<BoxCollider2D>& fields) {
    fields.inherit<Collider2D>().property("size", &BoxCollider2D::size, &BoxCollider2D::setSize);
}

void BoxCollider2D::setSize(Vector2 size) {
    requireFinite(size, "size");
    if (size.x < 0 || size.y < 0) {
        throw ArgumentOutOfRangeError("size", "A box cannot have a negative size.");
    }
    size_ = size;
    outlineChanged();
}

ColliderGeometry BoxCollider2D::geometry() const {
    return {ColliderGeometry::Kind::Box, offset(), size_, 0};
}

}  // namespace engine
