/*
 * Fills the shared component registry with the menu's types, each under a string name. The string
 * is the key and is independent of the C++ name, so a class can be renamed in code while its
 * string stays as it is. A new menu component needs both its include above and its own add call in
 * the function below.
 */
#include "src/menu/RegisterMenuComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/menu/CustomGameCloseButton.h"
#include "src/menu/CustomInterface.h"
#include "src/menu/CustomInterfaceButton.h"
#include "src/menu/DebugSceneButton.h"
#include "src/menu/FolderButton.h"
#include "src/menu/GameCloseButton.h"
#include "src/menu/InterfaceCloseButton.h"
#include "src/menu/Intro.h"
#include "src/menu/MainInterface.h"
#include "src/menu/Outro.h"
#include "src/menu/PlayStoreButton.h"
#include "src/menu/SceneLoaderButton.h"
#include "src/menu/SiteButton.h"
#include "src/menu/StateIndicator.h"
#include "src/menu/VESKGrayScaleUI.h"

namespace VeskUtils::Interface {

void registerMenuComponents() {
    // Held by reference, so that the additions land in the shared instance.
    auto& registry = engine::ComponentRegistry::instance();
    registry.add<Intro>("Intro");
    registry.add<Outro>("Outro");
    registry.add<CustomInterface>("CustomInterface");
    registry.add<CustomInterfaceButton>("CustomInterfaceButton");
    registry.add<MainInterface>("MainInterface");
    registry.add<SceneLoaderButton>("SceneLoaderButton");
    registry.add<InterfaceCloseButton>("InterfaceCloseButton");
    registry.add<SiteButton>("SiteButton");
    registry.add<PlayStoreButton>("PlayStoreButton");
    registry.add<FolderButton>("FolderButton");
    registry.add<GameCloseButton>("GameCloseButton");
    registry.add<CustomGameCloseButton>("CustomGameCloseButton");
    registry.add<DebugSceneButton>("DebugSceneButton");
    registry.add<StateIndicator>("StateIndicator");
    registry.add<VESKGrayScaleUI>("VESKGrayScaleUI");
}

}  // namespace VeskUtils::Interface
