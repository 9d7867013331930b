/*
 * Prepares a set of small scenes, each with a recorder, and starts in "Start", so tests can follow
 * navigation from scene to scene. The recorders append what they hear to two static lists, which
 * outlive the scenes and are emptied before and after each test. The helpers find the loading
 * screen among the persistent objects and step frames until the navigator is idle.
 */
#include "tests/support/app/NavigationFixture.h"

#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "src/navigation/LoadingScreen.h"
#include "src/navigation/NavigationEventSystem.h"
#include "src/navigation/Navigator.h"

namespace VeskUtils::Interface::test {

std::vector<NavigationRecorder::Heard> NavigationRecorder::completed;
std::vector<NavigationRecorder::Heard> NavigationRecorder::started;

void NavigationRecorder::start() {
    // Listeners hold a copy of the name and nothing of the component, so they stay usable after
    // the recorder and its scene are gone. If recorders of two scenes are listening, one event
    // gives two entries, told apart by this name.
    const std::string scene = sceneObject().scene().name();
    auto& hub = Events::NavigationEventSystem::getInstance();
    hub.NavigationCompleteEvent.add([scene](const Events::NavigationEventParams& p) {
        completed.push_back({scene, p});
    });
    hub.NavigationStartEvent.add([scene](const Events::NavigationEventParams& p) {
        started.push_back({scene, p});
    });
}

NavigationTest::NavigationTest() {
    engine::ComponentRegistry::instance().add<NavigationRecorder>("NavigationRecorder");
    NavigationRecorder::completed.clear();
    NavigationRecorder::started.clear();
    const engine::Json recorder = {{"name", "Recorder"},
                                   {"components", {{{"type", "NavigationRecorder"}}}}};
    for (const char* scene : {"Start", "Target", "Other", "Interface", "Interface_Capitol",
                              "DifficultySelector", "VideoPlayer", "cap1game1"}) {
        writeSceneWith(scene, engine::Json::array({recorder}));
    }
    // Comes last: the recorder type must be registered and the scene files written before a scene
    // is loaded, and clearing the lists after it could lose entries.
    driver().loadScene("Start");
}

NavigationTest::~NavigationTest() {
    NavigationRecorder::completed.clear();
    NavigationRecorder::started.clear();
}

// The constructor doesn't call this, so a test that wants the screen does, and does so again after
// forgetNavigator, which drops the navigator that was given the template.
void NavigationTest::useLoadingScreen() {
    Navigation::Navigator::getInstance().setLoadingScreenTemplate<LoadingScreen>(
        engine::TemplateLibrary::instance().load("LoadingScreen"));
}

engine::SceneObject* NavigationTest::loadingScreen() const {
    for (const auto& root : driver_->runtime().scenes().persistentScene().rootObjects()) {
        // A screen already being destroyed is passed over, so one left from an earlier load isn't
        // taken for the current one.
        if (root->getComponent<LoadingScreen>() && !root->isDestroying()) {
            return root.get();
        }
    }
    return nullptr;
}

engine::SpriteRenderer& NavigationTest::background() const {
    engine::SceneObject* screen = loadingScreen();
    engine::SceneObject* background = screen ? screen->find("Background") : nullptr;
    auto* sprite = background ? background->getComponent<engine::SpriteRenderer>() : nullptr;
    // A missing screen, child or sprite all end here as one exception, so callers get a reference
    // without checking for null.
    if (!sprite) {
        throw std::runtime_error("No loading screen background in " + activeScene());
    }
    return *sprite;
}

double NavigationTest::runUntilIdle() {
    const double started = engine::Time::time();
    // Scenes are read on a worker thread in real time: the frames run on while it reads.
    EXPECT_TRUE(
        driver().runUntil([] { return !Navigation::Navigator::getInstance().isLoading(); }));
    return engine::Time::time() - started;
}

}  // namespace VeskUtils::Interface::test
