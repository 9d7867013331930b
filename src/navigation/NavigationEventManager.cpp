/*
 * Makes itself the current manager on awake and, when destroyed, resets the event hub so that old
 * listeners are dropped.
 */
#include "src/navigation/NavigationEventManager.h"

#include "src/navigation/NavigationEventSystem.h"

namespace VeskUtils::Interface::Events {

engine::Ref<NavigationEventManager> NavigationEventManager::Instance;

void NavigationEventManager::awake() {
    Instance = this;
}

void NavigationEventManager::onDestroy() {
    NavigationEventSystem::reset();
}

}  // namespace VeskUtils::Interface::Events
