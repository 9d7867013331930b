/*
 * Turns navigation start events into scene changes. HandleNavigationEvent picks the scene,
 * LoadLevel puts up a loading screen, and the screen's FadeDone brings control back to
 * HandleFadeDone: after the fade-in the scene is loaded in the background, after the fade-out
 * completeNavigation announces the end. _sceneToLoad and _currentNavParam carry the request
 * between these steps. Without a usable loading screen the scene is loaded directly, with no
 * completion event.
 */
#include "src/navigation/Navigator.h"

#include "engine/core/Console.h"
#include "engine/core/Runtime.h"
#include "engine/platform/CrashReportMetadata.h"
#include "engine/scene/Instantiate.h"
#include "src/logging/VESKLogger.h"
#include "src/navigation/NavigationEventManager.h"
#include "src/navigation/NavigationEventSystem.h"
#include "src/net/ConnectivityChecker.h"

namespace VeskUtils::Interface::Navigation {

using Common::Logging::VESKLogger;
using Events::NavigationEventManager;
using Events::NavigationEventParams;
using Events::NavigationEventSystem;
using Events::NavigationTargetType;
using EventType = NavigationEventParams::EventType;

namespace {

constexpr const char* kMainMenu = "Interface";

engine::SceneManager& scenes() {
    return engine::Runtime::current().scenes();
}

}  // namespace

std::unique_ptr<Navigator> Navigator::instance;

Navigator& Navigator::getInstance() {
    if (!instance) {
        instance.reset(new Navigator());
    }
    instance->listen();
    return *instance;
}

void Navigator::listen() {
    NavigationEventSystem& hub = NavigationEventSystem::getInstance();
    // Subscribes once per hub: a hub made by a reset has no listeners and a new generation, while
    // adding twice to the same one would handle an event twice.
    if (hub.generation() != navigationEventSystem) {
        hub.NavigationStartEvent.add(*this, &Navigator::HandleNavigationEvent);
        navigationEventSystem = hub.generation();
    }
}

void Navigator::setLoadingScreenTemplate(engine::Template loadingScreenTemplate,
                                         ComponentLookup componentType) {
    engine::Console::log("Loading screen template set.");
    // The lookup has to fit the template, because makeLoadingScreen applies it to the copy to find
    // the screen component.
    this->loadingScreenTemplate = std::move(loadingScreenTemplate);
    this->componentType = std::move(componentType);
}

std::string Navigator::currentScene() const {
    return scenes().activeScene().name();
}

bool Navigator::canLoadInterface() const {
    // A finished check will do, whatever its outcome; only one still running holds the main menu
    // back.
    return Net::ConnectivityChecker::Status() != Net::ConnectivityStatus::CHECKING;
}

void Navigator::HandleNavigationEvent(const NavigationEventParams& param) {
    if (param.type != EventType::START) {
        return;
    }
    // A refused request must not take the place of the navigation still in progress.
    std::optional<NavigationEventParams> inProgress = std::move(_currentNavParam);
    _currentNavParam = param;
    bool accepted = true;
    switch (param.targetType) {
        case NavigationTargetType::CAPITOL:
            accepted = LoadLevel("Interface_Capitol");
            break;
        case NavigationTargetType::GAME:
            accepted = LoadLevel(param.navigationTarget);
            break;
        case NavigationTargetType::GAME_DIFICULTY:
            accepted = LoadLevel("DifficultySelector");
            break;
        case NavigationTargetType::MOVIE:
            accepted = LoadLevel("VideoPlayer");
            break;
        case NavigationTargetType::MAIN:
            break;
    }
    if (!accepted) {
        _currentNavParam = std::move(inProgress);
    }
}

bool Navigator::LoadLevel(const std::string& levelName) {
    if (forcedLoadingScreen) {
        forcedLoadingScreen->sceneObject().destroy();
    }
    forcedLoadingScreen.reset();
    _previouseScene = currentScene();
    if (isLoading()) {
        VESKLogger::LogWarning("Could not load level " + levelName +
                               ", because level: " + _sceneToLoad + " is already loading.");
        return false;
    }
    engine::Console::log("Loading:" + levelName);
    if (loadingScreenTemplate.empty() || !(loadingScreen = makeLoadingScreen())) {
        loadWithoutLoadingScreen(levelName);
        return true;
    }
    // Set only now that a screen will carry the load through to completeNavigation, which clears
    // it; the direct path above does not set it.
    _sceneToLoad = levelName;
    // Attached before the fade starts, because a screen without a background reports the end
    // inside startFadeIn.
    loadingScreen->FadeDone().add(*this, &Navigator::HandleFadeDone);
    loadingScreen->startFadeIn();
    return true;
}

ILoadingScreen* Navigator::makeLoadingScreen() {
    ILoadingScreen* screen = nullptr;
    if (!loadingScreenTemplate.empty()) {
        engine::SceneObject& copy = engine::instantiate(loadingScreenTemplate);
        screen = componentType(copy);
        // The copy is of no use without the component, so it is removed rather than left in the
        // scene.
        if (!screen) {
            copy.destroy();
        }
    }
    if (!screen) {
        VESKLogger::LogWarning("Could not create loading screen!");
    }
    return screen;
}

void Navigator::loadWithoutLoadingScreen(const std::string& levelName) {
    if (_currentNavParam) {
        _currentNavParam->type = EventType::COMPLETE;
    }
    scenes().loadScene(levelName);
    VESKLogger::LogWarning("No loading screen template set, loading " + levelName +
                           " without a loading screen!");
}

void Navigator::HandleFadeDone(ILoadingScreen& screen, int fState) {
    if (fState != ILoadingScreen::FADED_IN) {
        completeNavigation(screen);
    } else if (canLoadInterface() || _sceneToLoad != kMainMenu) {
        startBackgroundLoad(screen);
    } else {
        // Called only to make sure the hub's manager exists; the manager then hosts the waiting
        // routine.
        NavigationEventSystem::getInstance();
        NavigationEventManager::Instance->startRoutine(waitForConnectivity());
    }
}

void Navigator::startBackgroundLoad(ILoadingScreen& screen) {
    // The routine runs on the screen, which outlives the scene change; on the manager it would go
    // with the old scene.
    screen.startRoutine(fadeOutOnceLoaded(scenes().loadSceneAsync(_sceneToLoad)));
}

engine::Routine Navigator::fadeOutOnceLoaded(std::shared_ptr<engine::SceneLoadOperation> op) {
    while (!op->isDone()) {
        co_yield engine::wait::endOfFrame();
    }
    if (!loadingScreen) {
        co_return;
    }
    // Fading out over the scene that was being left would strand the child on a screen that has
    // already handed over (a finished video whose controls are spent); the main menu always
    // leads on.
    if (!op->error().empty() && _sceneToLoad != kMainMenu) {
        VESKLogger::LogError("Could not load " + _sceneToLoad + ", returning to the main menu.");
        // The failed name is swapped for the main menu while the cover stays up: when
        // "VideoPlayer" fails, the second pass loads "Interface". If that fails too, the condition
        // above no longer holds and the screen fades out, so there is no endless retry.
        _sceneToLoad = kMainMenu;
        _currentNavParam.emplace(EventType::START, NavigationTargetType::MAIN, "");
        HandleFadeDone(*loadingScreen, ILoadingScreen::FADED_IN);
        co_return;
    }
    loadingScreen->startFadeOut(std::move(op));
}

engine::Routine Navigator::waitForConnectivity() {
    do {
        co_yield engine::wait::endOfFrame();
    } while (!canLoadInterface());
    if (loadingScreen) {
        HandleFadeDone(*loadingScreen, ILoadingScreen::FADED_IN);
    }
}

void Navigator::completeNavigation(ILoadingScreen& screen) {
    screen.FadeDone().remove(*this, &Navigator::HandleFadeDone);
    if (_currentNavParam) {
        _currentNavParam->type = EventType::COMPLETE;
    } else {
        _currentNavParam.emplace(EventType::COMPLETE, NavigationTargetType::MAIN, "");
    }
    engine::CrashReportMetadata::set("LOADED_SCENE", currentScene());
    // Cleared before the listeners run, so that one starting the next navigation does not have its
    // new scene name wiped afterwards.
    _sceneToLoad.clear();
    // This is the hub current after the scene change, so listeners registered by the new scene are
    // the ones called.
    NavigationEventSystem& hub = NavigationEventSystem::getInstance();
    if (!hub.NavigationCompleteEvent.empty()) {
        // A listener may start the next navigation, which replaces the current parameters.
        const NavigationEventParams completed = *_currentNavParam;
        hub.dispatchNavivigationCompleteEvent(completed);
    }
}

engine::Ref<ILoadingScreen> Navigator::ShowLoadingScreenTillNextScene(bool showLoadingText,
                                                                      bool forceVisible) {
    // Only one forced screen exists at a time: a second call gets null, not the screen already up.
    if (forcedLoadingScreen) {
        return nullptr;
    }
    ILoadingScreen* screen = makeLoadingScreen();
    if (!screen) {
        return nullptr;
    }
    // HandleFadeDone is not attached to this screen, so its fade-in starts no load; LoadLevel
    // destroys it when the next navigation begins.
    forcedLoadingScreen = screen;
    screen->sceneObject().setName("FORCED_LOADING_SCREEN");
    // The text has to exist before startFadeIn, or it would be left out of the fade and stay
    // transparent.
    if (showLoadingText) {
        screen->ShowLoadingText();
    }
    if (forceVisible) {
        screen->forceVisible(true);
    } else {
        screen->startFadeIn();
    }
    return forcedLoadingScreen;
}

}  // namespace VeskUtils::Interface::Navigation
