/*
 * Sets up what the menu tests share: component registration, settings, scene opening and scripted
 * input. The constructor must run before a scene is loaded, because scene files name their
 * components by the registered strings. Input helpers queue an action for the next frame and then
 * step two frames, so its effects can be checked when they return.
 */
#include "tests/src/menu/MenuFixture.h"

#include "engine/backend/headless/ScriptPoint.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RegisterUiComponents.h"
#include "src/data/SaveDataManager.h"
#include "src/data/SettingsFactory.h"
#include "src/input/MouseEventProccessor.h"
#include "src/input/RegisterInputComponents.h"
#include "src/magazine/RegisterMagazineComponents.h"
#include "src/menu/RegisterMenuComponents.h"
#include "src/navigation/NavigationEventSystem.h"
#include "src/ui/ParentalGate.h"
#include "src/ui/RegisterUiComponents.h"

namespace VeskUtils::Interface::test {

// Only takes the pointer away. Nothing in this class gives it back; that is left to whoever
// listens for the close.
void InstantCanvas::Activate() {
    VeskUtils::Events::MouseEventProccessor::Instance().setCaptureEvents(false);
    sceneObject().setActive(true);
}

void InstantCanvas::closeMe() {
    // Hidden before the close is reported, so listeners already see the canvas inactive.
    sceneObject().setActive(false);
    dispatchClosed();
}

MenuTest::MenuTest() {
    engine::registerPhysicsComponents();
    engine::registerUiComponents();
    VeskUtils::Events::registerInputComponents();
    registerMagazineComponents();
    UI::registerUiComponents();
    registerMenuComponents();
    engine::ComponentRegistry::instance().add<InstantCanvas>("InstantCanvas");
    // Has to come before the first call of settings(), which dereferences this reference.
    Data::SettingsFactory::SetSettingsReference(&Data::SaveDataManager::getInstance());
    // Marks the introduction as played, or opening a menu could start its movie and add an event
    // to started_. The introduction tests set the flag themselves.
    settings().setPlayedIntro(true);
    // The gate has tests of its own; here the grown-up has already passed it.
    UI::ParentalGate::SetEnabled(false);
}

engine::Json MenuTest::button(const std::string& name, engine::Vector2 at,
                              engine::Json components) {
    // The collider is what makes the object tappable. It is appended to the caller's components,
    // so these must be a JSON array.
    components.push_back({{"type", "BoxCollider2D"}, {"size", {2, 2}}});
    return {{"name", name},
            {"transform", {{"position", {at.x, at.y, 0}}}},
            {"components", std::move(components)}};
}

void MenuTest::open(const std::string& scene) {
    driver().loadScene(scene);
    // Added after the load but before the first step, so events raised while the components start
    // are recorded too.
    Events::NavigationEventSystem::getInstance().NavigationStartEvent.add(
        [this](const Events::NavigationEventParams& param) { started_.push_back(param); });
    driver().step(2);
}

void MenuTest::tap(const std::string& path) {
    driver().input().next().click(
        engine::ScriptPoint::world(findObject(path)->transform().position()), 1);
    driver().step(2);
}

void MenuTest::pressKey(engine::KeyCode key) {
    driver().input().next().tapKey(key);
    driver().step(2);
}

bool MenuTest::pointerCapture() {
    return VeskUtils::Events::MouseEventProccessor::Instance().captureEvents();
}

Data::ISettings& MenuTest::settings() {
    return *Data::SettingsFactory::Settings();
}

}  // namespace VeskUtils::Interface::test
