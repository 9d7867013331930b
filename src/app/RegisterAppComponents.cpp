/*
 * Adds six component types to the engine's shared registry, each under its class name without the
 * namespace. A scene file that uses one of these names needs this call to have run before it is
 * loaded.
 */
#include "src/app/RegisterAppComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/app/GlobalInit.h"
#include "src/app/MainThreadTracker.h"
#include "src/app/ServicesInit.h"
#include "src/config/ProductConfig.h"
#include "src/navigation/LoadingScreen.h"
#include "src/navigation/SceneInitMonitor.h"

namespace VeskUtils::Interface {

void registerAppComponents() {
    auto& registry = engine::ComponentRegistry::instance();
    registry.add<MainThreadTracker>("MainThreadTracker");
    registry.add<ServicesInit>("ServicesInit");
    registry.add<Navigation::SceneInitMonitor>("SceneInitMonitor");
    registry.add<LoadingScreen>("LoadingScreen");
    registry.add<ProductConfig>("ProductConfig");
    registry.add<GlobalInit>("GlobalInit");
}

}  // namespace VeskUtils::Interface
