#include "src/gametoolkit/RegisterGameToolkitComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/gametoolkit/NumberDisplayMouseEvent.h"
#include "src/gametoolkit/ObjectSequenceNumberDisplay.h"
#include "src/gametoolkit/SequenceMouseEvent.h"

namespace VeskUtils::GameUtil {

void registerGameToolkitComponents() {
    auto& registry = engine::ComponentRegistry::instance();
    registry.add<Visual::ObjectSequenceNumberDisplay>("ObjectSequenceNumberDisplay");
    registry.add<Events::SequenceMouseEvent>("SequenceMouseEvent");
    registry.add<Events::NumberDisplayMouseEvent>("NumberDisplayMouseEvent");
}

}  // namespace VeskUtils::GameUtil
