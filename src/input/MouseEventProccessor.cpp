/*
 * Turns the pointer's state into mouse events for the sprite under it. update stores the position
 * and calls pointerCheck, which sends button events to whatever findHit returns and then lets
 * hover work out ENTER, OVER and EXIT by comparing that target with lastHit. send passes an event
 * to the mouse event components of one object, subject to the filter. Listeners run in the middle
 * of all this and may change the scene, so the target is looked up again for each step, and
 * references are tested before use.
 */
#include "src/input/MouseEventProccessor.h"

#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiEventSystem.h"
#include "src/common/VESKCam.h"
#include "src/input/RenderOrder.h"

namespace VeskUtils::Events {
namespace {

engine::Vector2 pointerPosition() {
    // Scenes without the application's camera component (tools, tests) read the input directly;
    // the camera component reports the same position.
    const auto camera = Common::VESKCam::Instance();
    return engine::Vector2(camera ? camera->mousePosition() : engine::Input::mousePosition());
}

// UI widgets get the pointer first: nothing in the scene is hit under a widget, nor by a press
// that began on one, so a tap on a button over a clickable sprite does not reach the sprite too.
bool pointerTakenByUi() {
    const auto* ui = engine::Runtime::current().findSystem<engine::UiEventSystem>();
    return ui && (ui->isPointerOverWidget() || ui->pressedWidget());
}

// Passes a missing collider on as an empty reference, so callers need to test only the object.
engine::Ref<engine::SceneObject> objectOf(const engine::Ref<engine::Collider2D>& collider) {
    return collider ? engine::Ref<engine::SceneObject>(collider->sceneObject()) : nullptr;
}

}  // namespace

MouseEventProccessor& MouseEventProccessor::Instance() {
    if (!_instance) {
        return createInstance();
    }
    return *_instance;
}

MouseEventProccessor& MouseEventProccessor::createInstance() {
    engine::SceneObject& host = engine::SceneObject::create(kObjectName);
    host.setHidden(true);
    auto& processor = host.addComponent<MouseEventProccessor>();
    _instance = processor;
    return processor;
}

void MouseEventProccessor::setCaptureEvents(bool capture) {
    engine::Console::log(std::string("Setting captureEvents to: ") + (capture ? "True" : "False"));
    _captureEvents = capture;
}

void MouseEventProccessor::setMouseEventFilter(MouseEventFilterDelegate filter) {
    if (filter) {
        engine::Console::warning("Adding mouse event filter, make sure to un-set this when done!");
    }
    // An empty delegate removes the filter, and send then stops asking it.
    _MouseEventFilter = std::move(filter);
}

void MouseEventProccessor::onDestroy() {
    if (_instance == this) {
        _instance.reset();
    }
}

void MouseEventProccessor::update() {
    // A touch that ends this frame is still counted, so the release is seen.
    if (!_captureEvents || heldByOverlay || engine::Input::touchCount() == 0) {
        return;
    }
    // Read once per update, so every raycast in this pass uses the same point.
    pointer_ = pointerPosition();
    pointerCheck();
}

void MouseEventProccessor::pointerCheck() {
    bool downThisFrame = false;
    if (engine::Input::getMouseButtonDown(0)) {
        if (const auto object = objectOf(findHit())) {
            send(MouseEventType::DOWN, object);
            downThisFrame = true;
        }
    }
    bool releaseCounted = false;
    if (engine::Input::getMouseButtonUp(0)) {
        // UP and CLICK go to the object under the pointer at release; it is not compared with the
        // one that received DOWN. If an UP listener destroys the object, send finds the reference
        // empty and drops the CLICK.
        if (const auto object = objectOf(findHit())) {
            send(MouseEventType::UP, object);
            send(MouseEventType::CLICK, object);
            releaseCounted = true;
        }
    }
    // Switching this off stops PRESSED and the hover events, while DOWN, UP and CLICK have already
    // gone out above.
    if (!captureMouseMouveEvents) {
        return;
    }
    // PRESSED is left out in a frame that already sent DOWN or a release, so it marks only the
    // frames in between.
    if (!releaseCounted && !downThisFrame && engine::Input::getMouseButton(0)) {
        if (const auto object = objectOf(findHit())) {
            send(MouseEventType::PRESSED, object);
        }
    }
    hover();
}

engine::Ref<engine::Collider2D> MouseEventProccessor::findHit() const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || pointerTakenByUi()) {
        return nullptr;
    }
    const engine::Ray ray = camera->screenPointToRay(pointer_);
    const std::vector<engine::RaycastHit2D> hits = engine::PhysicsWorld::current().raycastAll(
        {ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y});
    const engine::RaycastHit2D* top = topmostHit(hits);
    // An inactive object on top yields no hit at all; the search does not go on to the sprite
    // beneath it.
    if (!top || !top->collider || !top->collider->sceneObject().activeInHierarchy()) {
        return nullptr;
    }
    return top->collider;
}

void MouseEventProccessor::hover() {
    const auto object = objectOf(findHit());
    const engine::Ref<IMouseEventSystem> current =
        object ? object->getComponent<IMouseEventSystem>() : nullptr;
    if (!current) {
        leaveLastHit();
        return;
    }
    // The old component gets its EXIT before the new one gets ENTER, and its entered flag is
    // already false when the listeners run.
    if (lastHit && lastHit != current) {
        if (lastHit->canProces()) {
            lastHit->setEntered(false);
            send(MouseEventType::EXIT, lastHit->sceneObject());
        } else {
            lastHit.reset();
        }
    }
    // An EXIT listener may have removed the object now under the pointer.
    if (!current) {
        return;
    }
    // A new target gets ENTER once. Storing it in lastHit first makes the following frames take
    // the other branch and send OVER.
    if (lastHit != current) {
        lastHit = current;
        current->setEntered(true);
        send(MouseEventType::ENTER, object);
    } else {
        send(MouseEventType::OVER, object);
    }
}

// Used when the pointer is over no receiver. EXIT goes straight to the remembered component, so
// the filter is not asked.
void MouseEventProccessor::leaveLastHit() {
    if (lastHit && lastHit->canProces()) {
        lastHit->setEntered(false);
        lastHit->dispatchMouse(MouseEventType::EXIT);
    }
    lastHit.reset();
}

void MouseEventProccessor::send(MouseEventType type,
                                const engine::Ref<engine::SceneObject>& object) {
    if (!object) {
        return;
    }
    // Holds references instead of raw pointers, so a receiver destroyed by an earlier listener
    // shows up as empty and is skipped.
    std::vector<engine::Ref<IMouseEventSystem>> receivers;
    for (IMouseEventSystem* receiver : object->getComponents<IMouseEventSystem>()) {
        receivers.emplace_back(receiver);
    }
    // Listeners run inside this loop and may destroy receivers or change the filter.
    for (const auto& receiver : receivers) {
        // The empty test must come first because the others use the receiver. The filter is read
        // anew for each receiver, so a change made by a listener applies to the rest of the loop.
        if (!receiver || (_MouseEventFilter && !_MouseEventFilter(*receiver)) ||
            !receiver->canProces() || !receiver->enabled()) {
            continue;
        }
        receiver->dispatchMouse(type);
    }
}

}  // namespace VeskUtils::Events
