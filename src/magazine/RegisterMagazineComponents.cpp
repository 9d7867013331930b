/*
 * Ties the component classes of the magazine to the names by which scene files refer to them.
 * Everything goes into the one registry instance, so this has to run before a scene that uses
 * these names is loaded. A new component type that scenes should be able to name needs its own
 * line here.
 */
#include "src/magazine/RegisterMagazineComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/magazine/AcClass.h"
#include "src/magazine/AreaLoader.h"
#include "src/magazine/CapButton.h"
#include "src/magazine/CapButtonResolver.h"
#include "src/magazine/CapitolInterface.h"
#include "src/magazine/ContentButton.h"
#include "src/magazine/CuprinsCanvas.h"
#include "src/magazine/DefaultAreaManager.h"
#include "src/magazine/DrawnArea.h"
#include "src/magazine/Element.h"
#include "src/magazine/InterfaceIndicator.h"
#include "src/magazine/RevistaControls.h"
#include "src/magazine/VirtualRevista.h"

namespace VeskUtils::Interface {

void registerMagazineComponents() {
    auto& registry = engine::ComponentRegistry::instance();
    // The string is the scene file's side of the pair and is independent of the C++ name. A class
    // can be renamed or moved to another namespace freely, but changing a string breaks the scenes
    // that contain it.
    registry.add<CapitolInterface::Element>("Element");
    registry.add<CapitolInterface::CapButtonResolver>("CapButtonResolver");
    registry.add<CapitolInterface::InterfaceIndicator>("InterfaceIndicator");
    registry.add<CapitolInterface::CapitolInterface>("CapitolInterface");
    registry.add<CapButton>("CapButton");
    registry.add<UI::CuprinsCanvas>("CuprinsCanvas");
    registry.add<VirtualRevista::VirtualRevista>("VirtualRevista");
    registry.add<VirtualRevista::ContentButton>("ContentButton");
    registry.add<VirtualRevista::RevistaControls>("RevistaControls");
    registry.add<VirtualRevista::Areas::DefaultAreaManager>("DefaultAreaManager");
    registry.add<VirtualRevista::Areas::ClickablePageArea>("ClickablePageArea");
    registry.add<VirtualRevista::Assets::AreaLoader>("AreaLoader");
    registry.add<VirtualRevista::Areas::Internal::DrawnArea>("DrawnArea");
    registry.add<VirtualRevista::Areas::Internal::AcClass>("AcClass");
}

}  // namespace VeskUtils::Interface
