/*
 * Passes physics contacts from the listener callbacks on to four events, split by trigger or
 * collision and by start or end. Listeners get this component first and the other collider second,
 * so one handler can serve several objects.
 */
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/ContactListener.h"

namespace engine {
// Only references to it appear here, so a declaration is enough.
class Collider2D;
}

namespace VeskUtils::Events {

// Needed because ColliderDelegate names the class before its definition.
class ColliderEventSystem;

using ColliderDelegate =
    std::function<void(ColliderEventSystem& eventTarget, engine::Collider2D& other)>;

// Relays the 2D trigger and collision contacts of its object to listeners, with the other side's
// collider.
class ColliderEventSystem final : public engine::Component, public engine::ContactListener {
public:
    engine::Event<ColliderEventSystem&, engine::Collider2D&> TriggerEntered;
    engine::Event<ColliderEventSystem&, engine::Collider2D&> TriggerExited;
    engine::Event<ColliderEventSystem&, engine::Collider2D&> ColliderEntered;
    engine::Event<ColliderEventSystem&, engine::Collider2D&> ColliderExited;

    void onTriggerEnter(engine::Collider2D& other) override { TriggerEntered(*this, other); }
    void onTriggerExit(engine::Collider2D& other) override { TriggerExited(*this, other); }
    void onCollisionEnter(const engine::Collision2D& collision) override;
    // Raises nothing when the other collider is already gone, so a listener counting contacts
    // cannot rely on an exit for each enter.
    void onCollisionExit(const engine::Collision2D& collision) override;
};

}  // namespace VeskUtils::Events
