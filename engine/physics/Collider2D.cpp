/*
 * Ties a collider to the physics world: enabling adds it, disabling removes it, and the setters
 * report changes in between through outlineChanged().
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Finite.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Fields.h"

namespace engine {

void Collider2D::describe(Fields<Collider2D>& fields) {
    // Scenes switch colliders off to keep objects out of hit tests until something wants them.
    fields.property("enabled", &Collider2D::enabled, &Collider2D::setEnabled)
        .property("offset", &Collider2D::offset, &Collider2D::setOffset)
        .property("isTrigger", &Collider2D::isTrigger, &Collider2D::setTrigger);
}

void Collider2D::setOffset(Vector2 offset) {
    requireFinite(offset, "offset");
    offset_ = offset;
    outlineChanged();
}

void Collider2D::setTrigger(bool trigger) {
    isTrigger_ = trigger;
    // Not a change of shape, but the world has to hear of it in the same way.
    outlineChanged();
}

Rect Collider2D::bounds() const {
    return place(geometry(), Affine2::fromMatrix(transform().localToWorldMatrix())).bounds();
}

void Collider2D::onEnable() {
    PhysicsWorld::current().addCollider(*this);
}

void Collider2D::onDisable() {
    // There may be no world at this point, and then there is nothing to leave.
    if (PhysicsWorld* world = PhysicsWorld::find()) {
        world->removeCollider(*this);
    }
}

void Collider2D::outlineChanged() {
    // An id of 0 means the collider is not in the world, so only the stored values change.
    if (physicsId_ != 0) {
        PhysicsWorld::current().colliderChanged(*this);
    }
}

}  // namespace engine
