#include "src/ui/RegisterUiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/ui/InterfaceButton.h"

namespace VeskUtils::Interface::UI {

void registerUiComponents() {
    engine::ComponentRegistry::instance().add<InterfaceButton>("InterfaceButton");
}

}  // namespace VeskUtils::Interface::UI
