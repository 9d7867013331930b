/*
 * Owns the single event hub through which navigation starts and completions are broadcast.
 * getInstance creates the hub and its manager object when needed; the manager's destruction calls
 * reset, which swaps in a fresh hub.
 */
#include "src/navigation/NavigationEventSystem.h"

#include "engine/core/SceneObject.h"
#include "src/navigation/NavigationEventManager.h"
#include "src/navigation/Navigator.h"

namespace VeskUtils::Interface::Events {

std::unique_ptr<NavigationEventSystem> NavigationEventSystem::instance;

NavigationEventSystem::NavigationEventSystem() {
    static std::uint64_t lastGeneration = 0;
    // Counts up from 1 over the life of the program, so a hub made by reset does not repeat the
    // number of an earlier one.
    generation_ = ++lastGeneration;
}

NavigationEventSystem& NavigationEventSystem::getInstance() {
    if (!instance) {
        instance.reset(new NavigationEventSystem());
    }
    instance->ensureManager();
    return *instance;
}

void NavigationEventSystem::ensureManager() {
    if (manager) {
        return;
    }
    engine::SceneObject& host = engine::SceneObject::create(kManagerName);
    host.setHidden(true);
    manager = &host.addComponent<NavigationEventManager>();
}

void NavigationEventSystem::reset() {
    if (instance) {
        instance->NavigationStartEvent.clear();
        instance->NavigationCompleteEvent.clear();
        instance->manager.reset();
    }
    // No manager is made here, since reset runs while the old one is being destroyed; the next
    // getInstance creates it.
    instance.reset(new NavigationEventSystem());
}

void NavigationEventSystem::dispatchNavivigationStartEvent(const NavigationEventParams& param) {
    Navigation::Navigator::getInstance();
    NavigationStartEvent(param);
}

void NavigationEventSystem::dispatchNavivigationCompleteEvent(const NavigationEventParams& param) {
    NavigationCompleteEvent(param);
}

}  // namespace VeskUtils::Interface::Events
