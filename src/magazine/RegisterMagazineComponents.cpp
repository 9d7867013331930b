#include "src/magazine/RegisterMagazineComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/magazine/CapButton.h"
#include "src/magazine/CapButtonResolver.h"
#include "src/magazine/CapitolInterface.h"
#include "src/magazine/CuprinsCanvas.h"
#include "src/magazine/Element.h"
#include "src/magazine/InterfaceIndicator.h"

namespace VeskUtils::Interface {

void registerMagazineComponents() {
    auto& registry = engine::ComponentRegistry::instance();
    registry.add<CapitolInterface::Element>("Element");
    registry.add<CapitolInterface::CapButtonResolver>("CapButtonResolver");
    registry.add<CapitolInterface::InterfaceIndicator>("InterfaceIndicator");
    registry.add<CapitolInterface::CapitolInterface>("CapitolInterface");
    registry.add<CapButton>("CapButton");
    registry.add<UI::CuprinsCanvas>("CuprinsCanvas");
}

}  // namespace VeskUtils::Interface
