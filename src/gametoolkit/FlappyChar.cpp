/*
 * Turns taps into upward pushes on a rigid body and holds its forward speed and tilt in check.
 * update() sets the body type from the dead flag and then handles the tap; lateUpdate() corrects
 * velocity and rotation afterwards. A tap is first looked up in the physics world, so that one on
 * an excepted object does not push. Without a body both steps do nothing.
 */
#include "src/gametoolkit/FlappyChar.h"

#include <algorithm>
#include <typeindex>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "src/common/VESKCam.h"

namespace VeskUtils::Characters {

// From the first physics step on: a flyer waiting for Init() must not fall meanwhile.
void FlappyChar::awake() {
    body = getComponent<engine::Rigidbody2D>();
    applyBodyType();
}

void FlappyChar::applyBodyType() {
    if (body) {
        body->setBodyType(dead ? engine::RigidbodyType2D::Kinematic
                               : engine::RigidbodyType2D::Dynamic);
    }
}

void FlappyChar::update() {
    if (!body) {
        return;
    }
    // Repeated each frame because Init() changes only the flag; the body starts to fly at the next
    // update.
    applyBodyType();
    engine::Vector2 screen;
    // The order matters: the position is filled in only when there is a tap.
    if (tapThisFrame(screen) && !hitsException(screen)) {
        body->addForce({0, forceToAdd});
    }
}

void FlappyChar::lateUpdate() {
    if (dead || !body) {
        return;
    }
    // Only the horizontal speed is forced; the vertical part is kept so that falling and pushes
    // still show.
    body->setVelocity({speed, body->velocity().y});
    // A rotation of 60 degrees is brought back to 45, one of -60 to -45.
    body->setRotation(std::clamp(body->rotation(), -kMaxTilt, kMaxTilt));
}

bool FlappyChar::tapThisFrame(engine::Vector2& screen) {
    if (engine::Input::getMouseButtonDown(0)) {
        const auto cam = Common::VESKCam::Instance();
        screen = engine::Vector2(cam ? cam->mousePosition() : engine::Input::mousePosition());
        return true;
    }
    // A finger reaches the first mouse button too, unless the engine is told not to mirror it.
    if (engine::Input::system().simulateMouseWithTouches()) {
        return false;
    }
    for (const engine::Touch& touch : engine::Input::touches()) {
        // A finger counts when it lifts, whereas the mouse button counts when it goes down. The
        // first lifted finger decides the position.
        if (touch.phase == engine::TouchPhase::Ended) {
            screen = touch.position;
            return true;
        }
    }
    return false;
}

bool FlappyChar::hitsException(engine::Vector2 screen) const {
    const engine::Camera* camera = engine::Camera::main();
    // Without a main camera the point cannot be projected, so the tap counts as a normal one.
    if (!camera) {
        return false;
    }
    const engine::Ray ray = camera->screenPointToRay(screen);
    const auto hits = engine::PhysicsWorld::current().raycastAll(engine::Vector2(ray.origin),
                                                                 engine::Vector2(ray.direction));
    // Every object along the ray is checked, so an excepted one counts even when it lies behind
    // another.
    return std::any_of(hits.begin(), hits.end(), [this](const engine::RaycastHit2D& hit) {
        if (!hit.collider) {
            return false;
        }
        const auto& components = hit.collider->sceneObject().components();
        return std::any_of(components.begin(), components.end(),
                           [this](const auto& c) { return isException(*c); });
    });
}

bool FlappyChar::isException(const engine::Component& component) const {
    // typeid gives the runtime type behind the reference. A type that is not registered has no
    // name to compare and is never an exception.
    const engine::ComponentType* type =
        engine::ComponentRegistry::instance().find(std::type_index(typeid(component)));
    return type && std::find(hitExceptionScriptNames.begin(), hitExceptionScriptNames.end(),
                             type->name()) != hitExceptionScriptNames.end();
}

}  // namespace VeskUtils::Characters
