#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/scene/FieldCodec.h"

class b2Body;

namespace engine {

// Dynamic bodies fall and are pushed; kinematic ones move only by their velocity and push
// dynamic ones; static ones stay put.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };
std::span<const EnumName<RigidbodyType2D>> enumNames(RigidbodyType2D);

// A force acts over the step it is added in; an impulse changes the velocity at once.
enum class ForceMode2D { Force, Impulse };

// Makes its object (and the colliders of it and its children) move under physics. The body
// follows its transform when something else moves the transform, and the transform follows the
// body after every fixed step. Angles are in degrees.
class Rigidbody2D final : public Component {
public:
    static void describe(Fields<Rigidbody2D>& fields);

    RigidbodyType2D bodyType() const noexcept { return bodyType_; }
    void setBodyType(RigidbodyType2D type);
    // The body's mass, whatever the size of its colliders. Throws
    // ArgumentOutOfRangeError("mass") unless positive.
    float mass() const noexcept { return mass_; }
    void setMass(float mass);
    // Multiplies the world's gravity for this body.
    float gravityScale() const noexcept { return gravityScale_; }
    void setGravityScale(float scale);
    bool freezeRotation() const noexcept { return freezeRotation_; }
    void setFreezeRotation(bool freeze);

    // World units per second.
    Vector2 velocity() const;
    void setVelocity(Vector2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    // The angle about z; not wrapped, so a body that turned twice reads 720.
    float rotation() const;
    void setRotation(float degrees);

    // Does nothing unless the body is enabled and dynamic.
    void addForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;

    // Takes the Box2D body made for it and hands it the settings kept so far; unbind() keeps the
    // body's motion for the next time.
    void bind(b2Body& body);
    void unbind();
    // Box2D derives mass from area; this body's mass is set instead, keeping the distribution.
    void applyMass();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float mass_ = 1;
    float gravityScale_ = 1;
    bool freezeRotation_ = false;
    // Kept while there is no Box2D body, handed to it when it is made.
    Vector2 velocity_;
    float angularVelocity_ = 0;
    // Owned by the physics world's Box2D world, present while enabled.
    b2Body* body_ = nullptr;
    std::uint64_t physicsId_ = 0;
};

}  // namespace engine
