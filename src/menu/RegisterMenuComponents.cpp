#include "src/menu/RegisterMenuComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/menu/CustomInterface.h"
#include "src/menu/CustomInterfaceButton.h"
#include "src/menu/Intro.h"
#include "src/menu/Outro.h"

namespace VeskUtils::Interface {

void registerMenuComponents() {
    auto& registry = engine::ComponentRegistry::instance();
    registry.add<Intro>("Intro");
    registry.add<Outro>("Outro");
    registry.add<CustomInterface>("CustomInterface");
    registry.add<CustomInterfaceButton>("CustomInterfaceButton");
}

}  // namespace VeskUtils::Interface
