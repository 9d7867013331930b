/*
 * Turns held keys and arrows into sideways steps, and addJump into an upward force. Arrow events
 * only set goLeft and goRight; fixedUpdate reads them on each physics step, and update clears both
 * when any pointer is released. Sliding writes the transform's position directly while jumping
 * goes through the body, so a rocket without a body can still slide but not jump. Contacts are
 * passed on to listeners as two events.
 */
#include "src/gametoolkit/RocketChar.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "src/gametoolkit/PointerRelease.h"
#include "src/input/MouseEventSystem.h"

namespace VeskUtils::Characters {

using engine::Input;
using engine::KeyCode;

void RocketChar::describe(engine::Fields<RocketChar>& f) {
    f.field("exceptioNames", &RocketChar::exceptioNames)
        .field("canMove", &RocketChar::canMove)
        .field("minX", &RocketChar::minX)
        .field("maxX", &RocketChar::maxX)
        .field("leftArrow", &RocketChar::leftArrow)
        .field("rightArrow", &RocketChar::rightArrow)
        .field("horizontalSpeed", &RocketChar::horizontalSpeed)
        .field("jumpMaxForce", &RocketChar::jumpMaxForce)
        .method("addJump", &RocketChar::addJump);
}

void RocketChar::awake() {
    body = getComponent<engine::Rigidbody2D>();
    listenTo(leftArrow, &RocketChar::onLeftArrow);
    listenTo(rightArrow, &RocketChar::onRightArrow);
}

void RocketChar::listenTo(const engine::Ref<engine::SceneObject>& arrow,
                          void (RocketChar::*handler)(engine::Ref<engine::SceneObject>,
                                                      Events::MouseEventType)) {
    // Arrows are optional: without them the keys still work.
    if (!arrow) {
        return;
    }
    arrow->setActive(true);
    arrow->getOrAddComponent<Events::MouseEventSystem>().MouseEvent.add(*this, handler);
}

void RocketChar::onLeftArrow(engine::Ref<engine::SceneObject> /*target*/,
                             Events::MouseEventType type) {
    press(goLeft, goRight, type);
}

void RocketChar::onRightArrow(engine::Ref<engine::SceneObject> /*target*/,
                              Events::MouseEventType type) {
    press(goRight, goLeft, type);
}

// Pressing one arrow lets go of the other.
void RocketChar::press(bool& pressed, bool& other, Events::MouseEventType type) {
    if (type == Events::MouseEventType::DOWN) {
        other = false;
        pressed = true;
    } else if (type == Events::MouseEventType::UP) {
        pressed = false;
    }
}

// A finger that slid off its arrow before it let go would leave the arrow held for ever.
void RocketChar::update() {
    if (anyPointerReleased()) {
        goLeft = goRight = false;
    }
}

void RocketChar::fixedUpdate() {
    // The two tests are independent, so left and right keys held together take both steps, which
    // cancel out unless a limit refuses one.
    if (Input::getKey(KeyCode::LeftArrow) || Input::getKey(KeyCode::A) || goLeft) {
        slide(-1);
    }
    if (Input::getKey(KeyCode::RightArrow) || Input::getKey(KeyCode::D) || goRight) {
        slide(1);
    }
}

// A step that would leave [minX, maxX] is not taken.
void RocketChar::slide(float direction) {
    if (!canMove) {
        return;
    }
    engine::Vector3 position = transform().position();
    const float x = position.x + direction * horizontalSpeed * engine::Time::deltaTime();
    // The position is not clamped: with maxX 3, a step of 0.1 from 2.95 is refused and the rocket
    // stays at 2.95. While both limits are 0, a rocket at 0 cannot slide.
    if (x >= minX && x <= maxX) {
        position.x = x;
        transform().setPosition(position);
    }
}

void RocketChar::addJump() {
    if (!body) {
        return;
    }
    // This clears the sideways velocity as well, and the force below then starts from 0.
    if (body->velocity().y < 0) {
        body->setVelocity({});
    }
    // Velocity / step time * mass is the force that would give the present speed in one step. With
    // force 500, mass 1, a step of 0.02 and speed 2, this leaves 500 - 100 = 400, which adds 8 and
    // brings the speed to 10, the same as a jump from rest. At 10 or faster nothing is added.
    const float force =
        jumpMaxForce - body->velocity().y / engine::Time::fixedDeltaTime() * body->mass();
    if (force > 0) {
        body->addForce({0, force});
    }
}

void RocketChar::onTriggerEnter(engine::Collider2D& other) {
    const std::string& name = other.sceneObject().name();
    // The match is by part of the name and is case-sensitive: "Arrow" also excludes "LeftArrow".
    const bool excepted = std::any_of(
        exceptioNames.begin(), exceptioNames.end(),
        [&name](const std::string& part) { return name.find(part) != std::string::npos; });
    if (!excepted) {
        RocketCharTriggered(*this, other);
    }
}

void RocketChar::onCollisionEnter(const engine::Collision2D& collision) {
    if (collision.collider) {
        RocketCharHit(*this, *collision.collider, collision);
    }
}

}  // namespace VeskUtils::Characters
