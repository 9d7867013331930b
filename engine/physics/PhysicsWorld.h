#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/MovedTransforms.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class ContactTracker;
class Rigidbody2D;
class SceneObject;

// The 2D physics of the running program, on Box2D: every enabled collider and rigid body has its
// Box2D counterpart here. Each fixed step it moves bodies whose transforms were moved, steps the
// simulation, moves the transforms of the bodies that moved, then tells both sides of each contact
// that began or ended. Queries see every enabled collider on an active object where its transform
// is now, with or without a rigid body, triggers included.
class PhysicsWorld final : public FrameSystem {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the running frame loop, made on first use; find() does not make one.
    static PhysicsWorld& current();
    static PhysicsWorld* find();

    Vector2 gravity() const;
    void setGravity(Vector2 gravity);

    // Every collider the ray meets within `distance` (unlimited: 100,000 units), nearest first (a
    // collider the ray starts in at distance 0). A zero direction gives every collider that
    // contains the origin. Throws ArgumentOutOfRangeError("distance") for a negative distance,
    // ("origin") for an origin that is not finite.
    std::vector<RaycastHit2D> raycastAll(Vector2 origin, Vector2 direction,
                                         float distance = kUnlimited);
    // Every collider that contains the point (outline included), in the order they were enabled.
    std::vector<Ref<Collider2D>> overlapPointAll(Vector2 point);

    // Carries transforms moved since the last look into Box2D; queries and steps do it first. Only
    // the moved ones are looked at.
    void syncTransforms();

    void fixedStep() override;

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    struct ColliderSlot;
    struct BodySlot;

    void addCollider(Collider2D& collider);
    void removeCollider(Collider2D& collider);
    void colliderChanged(Collider2D& collider);
    void addBody(Rigidbody2D& body);
    void removeBody(Rigidbody2D& body);
    void bodyTurned(Rigidbody2D& body, float radians);

    void rebuild(ColliderSlot& slot);
    void dropFixture(ColliderSlot& slot);
    void placeOwnBody(ColliderSlot& slot);
    void syncBody(BodySlot& slot);
    void syncCollider(ColliderSlot& slot);
    void moveTransforms();
    void teleport(b2Body& body, Vector2 position, float angle);
    ColliderSlot* slotOf(const Collider2D& collider);
    // The nearest enabled rigid body on the collider's object or above it.
    static Rigidbody2D* bodyCarrying(const Collider2D& collider);
    // A number that changes when the object's chain of parents does.
    static std::uintptr_t ancestryOf(const SceneObject& object);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactTracker> contacts_;
    std::map<std::uint64_t, std::unique_ptr<ColliderSlot>> colliders_;
    std::map<std::uint64_t, std::unique_ptr<BodySlot>> bodies_;
    std::uint64_t nextId_ = 1;
    MovedTransforms moved_;
};

}  // namespace engine
