#pragma once

#include "engine/physics/Collision2D.h"

namespace engine {

class Collider2D;

// Implemented by components that want to hear about the contacts of their object's colliders (or
// of the colliders attached to their object's rigid body). The physics world calls every such
// component of both objects once when a contact begins and once when it ends, after the fixed
// step and never from inside the simulation, so a handler may move, disable or destroy anything.
// Disabled components hear too, so that they can switch themselves on in response.
class ContactListener {
public:
    virtual ~ContactListener() = default;

    // `other` overlaps (or stops overlapping) one of this object's colliders and one of the two
    // is a trigger.
    virtual void onTriggerEnter(Collider2D& other) { (void)other; }
    virtual void onTriggerExit(Collider2D& other) { (void)other; }
    // Two solid colliders touch, or stop touching.
    virtual void onCollisionEnter(const Collision2D& collision) { (void)collision; }
    virtual void onCollisionExit(const Collision2D& collision) { (void)collision; }

protected:
    ContactListener() = default;
    ContactListener(const ContactListener&) = default;
    ContactListener& operator=(const ContactListener&) = default;
};

}  // namespace engine
