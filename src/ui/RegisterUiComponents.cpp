#include "src/ui/RegisterUiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/ui/InterfaceButton.h"
#include "src/ui/MessageBox.h"
#include "src/ui/ObjectSequence.h"

namespace VeskUtils::Interface::UI {

void registerUiComponents() {
    auto& registry = engine::ComponentRegistry::instance();
    registry.add<InterfaceButton>("InterfaceButton");
    registry.add<Visual::ObjectSequence>("ObjectSequence");
    registry.add<MessageBox>("MessageBox");
}

}  // namespace VeskUtils::Interface::UI
