#include "src/input/RegisterInputComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/input/ArbitraryEvent.h"

namespace VeskUtils::Events {

void registerInputComponents() {
    auto& registry = engine::ComponentRegistry::instance();
    registry.add<ArbitraryEvent>("ArbitraryEvent");
}

}  // namespace VeskUtils::Events
