#include "src/input/RegisterInputComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/input/ArbitraryEvent.h"
#include "src/input/ParticleSystemEvent.h"

namespace VeskUtils::Events {

void registerInputComponents() {
    auto& registry = engine::ComponentRegistry::instance();
    registry.add<ParticleSystemEvent>("ParticleSystemEvent");
    registry.add<ArbitraryEvent>("ArbitraryEvent");
}

}  // namespace VeskUtils::Events
