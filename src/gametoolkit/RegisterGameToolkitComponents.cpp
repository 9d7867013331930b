#include "src/gametoolkit/RegisterGameToolkitComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/gametoolkit/DificultySelector.h"
#include "src/gametoolkit/GameControl.h"
#include "src/gametoolkit/LifeHUD.h"
#include "src/gametoolkit/NumberDisplayMouseEvent.h"
#include "src/gametoolkit/ObjectSequenceNumberDisplay.h"
#include "src/gametoolkit/SequenceMouseEvent.h"

namespace VeskUtils::GameUtil {

void registerGameToolkitComponents() {
    auto& registry = engine::ComponentRegistry::instance();
    registry.add<Visual::ObjectSequenceNumberDisplay>("ObjectSequenceNumberDisplay");
    registry.add<Events::SequenceMouseEvent>("SequenceMouseEvent");
    registry.add<Events::NumberDisplayMouseEvent>("NumberDisplayMouseEvent");
    registry.add<Interface::DificultySelector>("DificultySelector");
    registry.add<Interface::GameControl>("GameControl");
    registry.add<LifeHUD>("LifeHUD");
}

}  // namespace VeskUtils::GameUtil
