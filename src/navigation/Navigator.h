#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Template.h"
#include "src/navigation/ILoadingScreen.h"
#include "src/navigation/NavigationEventParams.h"

namespace VeskUtils::Interface::Navigation {

// Performs every scene change: a loading screen fades in, the scene loads in the background, the
// loading screen fades out once the new scene is ready, and the complete event follows. One load
// at a time. The main menu waits behind the covering screen while the start-up internet check
// runs.
class Navigator {
public:
    // Created on first use; every call makes sure the navigator listens to the current hub.
    static Navigator& getInstance();

    // The template of the loading screen, and the component type to take from each copy.
    template <std::derived_from<ILoadingScreen> T>
    void setLoadingScreenTemplate(engine::Template loadingScreenTemplate) {
        setLoadingScreenTemplate(
            std::move(loadingScreenTemplate),
            [](engine::SceneObject& copy) -> ILoadingScreen* { return copy.getComponent<T>(); });
    }

    // False, with a warning, while another load is in progress.
    bool LoadLevel(const std::string& levelName);
    // A loading screen over the display until the next LoadLevel; empty when one is already up
    // or none can be made.
    engine::Ref<ILoadingScreen> ShowLoadingScreenTillNextScene(bool showLoadingText,
                                                               bool forceVisible);

    const std::string& sceneToLoad() const noexcept { return _sceneToLoad; }
    std::string currentScene() const;
    bool isLoading() const noexcept { return !_sceneToLoad.empty(); }
    // The main menu may load unless the start-up internet check is still running.
    bool canLoadInterface() const;
    // The navigation in progress or last finished.
    const std::optional<Events::NavigationEventParams>& currentNavParam() const noexcept {
        return _currentNavParam;
    }
    const std::string& previouseScene() const noexcept { return _previouseScene; }

    void HandleNavigationEvent(const Events::NavigationEventParams& param);
    void HandleFadeDone(ILoadingScreen& loadingScreen, int fState);

private:
    friend class NavigatorTestAccess;
    using ComponentLookup = std::function<ILoadingScreen*(engine::SceneObject&)>;

    Navigator() = default;
    void listen();
    void setLoadingScreenTemplate(engine::Template loadingScreenTemplate,
                                  ComponentLookup componentType);
    // A copy of the template with its loading screen; null, with a warning, when it has none.
    ILoadingScreen* makeLoadingScreen();
    void loadWithoutLoadingScreen(const std::string& levelName);
    void startBackgroundLoad(ILoadingScreen& screen);
    // The screen fades out once the scene is in; one that cannot be loaded gives way to the main
    // menu behind the same screen.
    engine::Routine fadeOutOnceLoaded(std::shared_ptr<engine::SceneLoadOperation> op);
    engine::Routine waitForConnectivity();
    void completeNavigation(ILoadingScreen& screen);

    static std::unique_ptr<Navigator> instance;

    std::string _sceneToLoad;
    // The hub subscribed to, by its generation.
    std::uint64_t navigationEventSystem = 0;
    engine::Template loadingScreenTemplate;
    engine::Ref<ILoadingScreen> loadingScreen;
    engine::Ref<ILoadingScreen> forcedLoadingScreen;
    ComponentLookup componentType;
    std::optional<Events::NavigationEventParams> _currentNavParam;
    std::string _previouseScene;
};

}  // namespace VeskUtils::Interface::Navigation
