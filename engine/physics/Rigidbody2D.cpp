/*
 * Keeps a body's settings in fields and mirrors them into a Box2D body while one is bound. Setters
 * store the value first and then pass it on, so a setting made while disabled is not lost: bind()
 * replays the fields into a new body, and unbind() reads the motion back out. Enabling and
 * disabling ask the physics world to add or remove the body.
 */
#include "engine/physics/Rigidbody2D.h"

#include <array>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/Transform.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Finite.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Placement2D.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr std::array<EnumName<RigidbodyType2D>, 3> kTypeNames{{
    {RigidbodyType2D::Dynamic, "Dynamic"},
    {RigidbodyType2D::Kinematic, "Kinematic"},
    {RigidbodyType2D::Static, "Static"},
}};

b2BodyType b2Type(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

}  // namespace

std::span<const EnumName<RigidbodyType2D>> enumNames(RigidbodyType2D) {
    return kTypeNames;
}

void Rigidbody2D::describe(Fields<Rigidbody2D>& fields) {
    // Properties go through the setters, so values that arrive this way meet the same checks and
    // reach a bound body.
    fields.property("bodyType", &Rigidbody2D::bodyType, &Rigidbody2D::setBodyType)
        .property("mass", &Rigidbody2D::mass, &Rigidbody2D::setMass)
        .property("gravityScale", &Rigidbody2D::gravityScale, &Rigidbody2D::setGravityScale)
        .property("freezeRotation", &Rigidbody2D::freezeRotation, &Rigidbody2D::setFreezeRotation);
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    if (body_) {
        body_->SetType(b2Type(type));
        // Box2D recomputes the mass from the fixtures when the type changes, so the chosen mass
        // has to be put back.
        applyMass();
    }
}

void Rigidbody2D::setMass(float mass) {
    // The negated comparison also rejects NaN; infinity passes it and needs the second test.
    if (!(mass > 0) || !std::isfinite(mass)) {
        throw ArgumentOutOfRangeError("mass", "A body's mass must be positive.");
    }
    mass_ = mass;
    applyMass();
}

void Rigidbody2D::setGravityScale(float scale) {
    requireFinite(scale, "scale");
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        // A sleeping body is left out of the simulation and would not react to the new gravity
        // until something woke it.
        body_->SetAwake(true);
    }
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (freeze) {
        // Clears the kept spin too, so that a body bound later does not start with it.
        angularVelocity_ = 0;
    }
    if (body_) {
        body_->SetFixedRotation(freeze);
        applyMass();
    }
}

Vector2 Rigidbody2D::velocity() const {
    return body_ ? fromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::setVelocity(Vector2 velocity) {
    requireFinite(velocity, "velocity");
    velocity_ = velocity;
    if (body_) {
        body_->SetLinearVelocity(toB2(velocity));
    }
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kDegreesPerRadian : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    requireFinite(degreesPerSecond, "degreesPerSecond");
    angularVelocity_ = freezeRotation_ ? 0 : degreesPerSecond;  // Box2D would turn it anyway
    if (body_) {
        body_->SetAngularVelocity(angularVelocity_ / kDegreesPerRadian);
    }
}

float Rigidbody2D::rotation() const {
    return (body_ ? body_->GetAngle() : poseOf(transform()).angle) * kDegreesPerRadian;
}

void Rigidbody2D::setRotation(float degrees) {
    requireFinite(degrees, "degrees");
    Transform& t = transform();
    // Only the missing turn about z is multiplied onto the present rotation, which keeps a tilt
    // about x or y. From 30 degrees, a request for 90 gives a turn of 60.
    const float turn = degrees - poseOf(t).angle * kDegreesPerRadian;
    t.setRotation(Quaternion::angleAxis(turn, {0, 0, 1}) * t.rotation());
    if (body_) {
        // Passes the requested angle itself, not the turn: a rotation cannot tell 720 degrees from
        // 0, but this number can.
        PhysicsWorld::current().bodyTurned(*this, degrees / kDegreesPerRadian);
    }
}

void Rigidbody2D::addForce(Vector2 force, ForceMode2D mode) {
    requireFinite(force, "force");
    // Unlike a velocity, a force is not kept for a later body.
    if (!body_) {
        return;
    }
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyLinearImpulseToCenter(toB2(force), true);
    } else {
        body_->ApplyForceToCenter(toB2(force), true);
    }
}

void Rigidbody2D::onEnable() {
    PhysicsWorld::current().addBody(*this);
}

void Rigidbody2D::onDisable() {
    if (PhysicsWorld* world = PhysicsWorld::find()) {
        world->removeBody(*this);
    }
}

void Rigidbody2D::bind(b2Body& body) {
    body_ = &body;
    // The order matters: Box2D ignores velocities on a static body and clears the spin when
    // rotation gets locked, so type and lock come before the velocities. Both can also reset the
    // mass, so applyMass() comes last.
    body.SetType(b2Type(bodyType_));
    body.SetGravityScale(gravityScale_);
    body.SetFixedRotation(freezeRotation_);
    body.SetLinearVelocity(toB2(velocity_));
    body.SetAngularVelocity(angularVelocity_ / kDegreesPerRadian);
    applyMass();
}

void Rigidbody2D::unbind() {
    // Both getters read from the Box2D body while body_ is set, so the pointer is cleared last.
    velocity_ = velocity();
    angularVelocity_ = angularVelocity();
    body_ = nullptr;
}

void Rigidbody2D::applyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) {
        return;
    }
    b2MassData data;
    body_->GetMassData(&data);
    // Without colliders Box2D reports a unit mass and no inertia; scaling keeps that shape.
    const float ratio = data.mass > 0 ? mass_ / data.mass : mass_;
    // If the colliders give a mass of 4 and 10 is wanted, the ratio is 2.5 and an inertia of 2
    // becomes 5.
    data.mass = mass_;
    data.I *= ratio;
    body_->SetMassData(&data);
}

}  // namespace engine
