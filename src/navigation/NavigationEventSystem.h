#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/navigation/NavigationEventParams.h"

namespace VeskUtils::Interface::Events {

class NavigationEventManager;

using NavigationDelegate = engine::Event<const NavigationEventParams&>;

// The navigation events of the current scene. The hub belongs to one scene: when the scene goes,
// its manager object goes with it and a fresh hub without listeners takes over, so listeners
// subscribe again in every scene.
class NavigationEventSystem {
public:
    static constexpr const char* kManagerName = "NAVIGATION_EVENT_MANAGER";

    // Created on first use; makes sure the current scene has its manager object.
    static NavigationEventSystem& getInstance();
    // Drops every listener and the manager of the current hub; a new hub becomes current.
    static void reset();

    NavigationDelegate NavigationStartEvent;
    NavigationDelegate NavigationCompleteEvent;
    engine::Ref<NavigationEventManager> manager;

    // The navigator listens before the start listeners hear of it.
    void dispatchNavivigationStartEvent(const NavigationEventParams& param);
    void dispatchNavivigationCompleteEvent(const NavigationEventParams& param);

    // Tells hubs apart, so that a listener sees when the current one has been replaced.
    std::uint64_t generation() const noexcept { return generation_; }

private:
    NavigationEventSystem();
    void ensureManager();

    static std::unique_ptr<NavigationEventSystem> instance;
    std::uint64_t generation_;
};

}  // namespace VeskUtils::Interface::Events
