/*
 * Adds the two colliders and the rigid body to the shared component registry, each under a name
 * spelled exactly like its class.
 */
#include "engine/physics/RegisterPhysicsComponents.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void registerPhysicsComponents() {
    auto& registry = ComponentRegistry::instance();
    registry.add<BoxCollider2D>("BoxCollider2D");
    registry.add<CircleCollider2D>("CircleCollider2D");
    registry.add<Rigidbody2D>("Rigidbody2D");
}

}  // namespace engine
