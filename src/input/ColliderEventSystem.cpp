#include "src/input/ColliderEventSystem.h"

#include "engine/physics/Collider2D.h"

namespace VeskUtils::Events {
namespace {

void relay(const engine::Event<ColliderEventSystem&, engine::Collider2D&>& event,
           ColliderEventSystem& target, const engine::Collision2D& collision) {
    // The other side may already be gone when a contact ends because it was destroyed.
    if (engine::Collider2D* other = collision.collider.get()) {
        event(target, *other);
    }
}

}  // namespace

void ColliderEventSystem::onCollisionEnter(const engine::Collision2D& collision) {
    relay(ColliderEntered, *this, collision);
}

void ColliderEventSystem::onCollisionExit(const engine::Collision2D& collision) {
    relay(ColliderExited, *this, collision);
}

}  // namespace VeskUtils::Events
