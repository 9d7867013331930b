/*
 * Sets up the headless engine for the pointer tests and turns mouse events into strings they can
 * compare. Sprites built in code and components found in a loaded scene get the same recording
 * listener, which appends to one shared list. A test queues input on the driver and then steps,
 * and gets back what was heard in those frames.
 */
#include "tests/src/input/PointerFixture.h"

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "src/input/RegisterInputComponents.h"
#include "tests/src/input/InputTestScenes.h"

namespace VeskUtils::Events::test {

PointerFixture::PointerFixture(double frameTime) : driver(frameTime) {
    engine::registerRenderComponents();
    engine::registerPhysicsComponents();
    registerInputComponents();
    useInputTestScenes(driver);
}

void PointerFixture::load(const std::string& scene) {
    driver.loadScene(scene);
    for (const auto& root : driver.runtime().scenes().activeScene().rootObjects()) {
        // Listeners are attached once the scene is loaded, so events sent during loading are not
        // recorded.
        for (MouseEventSystem* events : root->getComponentsInChildren<MouseEventSystem>()) {
            listen(*events);
        }
    }
}

void PointerFixture::addMainCamera() {
    // Does nothing when there is a main camera, so each clickable sprite can ask for one.
    if (!engine::Camera::main()) {
        auto& camera = engine::SceneObject::create("Main Camera");
        camera.setTag(engine::Camera::kMainCameraTag);
        camera.transform().setPosition({0, 0, -10});
        camera.addComponent<engine::Camera>();
    }
}

MouseEventSystem& PointerFixture::clickable(const std::string& name, engine::Vector2 at,
                                            const std::string& layer, int order) {
    addMainCamera();
    auto& object = engine::SceneObject::create(name);
    object.transform().setPosition(engine::Vector3(at));
    auto& renderer = object.addComponent<engine::SpriteRenderer>();
    renderer.setSortingLayerName(layer);
    renderer.setSortingOrder(order);
    // The collider goes on before the event component, which warns when its object has no 2D
    // collider.
    object.addComponent<engine::BoxCollider2D>().setSize({2, 2});
    auto& events = object.addComponent<MouseEventSystem>();
    listen(events);
    return events;
}

void PointerFixture::listen(MouseEventSystem& events) {
    // The name is read when an event arrives, so the object must still exist then. Listening twice
    // to one component would record its events twice.
    events.MouseEvent.add([this, &object = events.sceneObject()](engine::Ref<engine::SceneObject>,
                                                                 MouseEventType type) {
        heard.push_back(object.name() + ":" + engine::enumName(type));
    });
}

engine::ScriptPoint PointerFixture::at(engine::Vector2 world) {
    return engine::ScriptPoint::world(engine::Vector3(world));
}

std::vector<std::string> PointerFixture::step(int frames) {
    // Clearing first limits the result to these frames; stepping the driver directly lets events
    // pile up.
    heard.clear();
    driver.step(frames);
    return heard;
}

}  // namespace VeskUtils::Events::test
