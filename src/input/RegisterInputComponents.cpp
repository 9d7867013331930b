/*
 * Enters component types into the shared registry, each under a fixed string by which scene files
 * can name it.
 */
#include "src/input/RegisterInputComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/input/ArbitraryEvent.h"
#include "src/input/ArrowKeysTaken.h"
#include "src/input/ColliderEventSystem.h"
#include "src/input/MouseEventSystem.h"
#include "src/input/NoCollider.h"
#include "src/input/ParticleSystemEvent.h"
#include "src/input/SpriteMouseEvent.h"
#include "src/input/SpriteRendererMouseEvent.h"

namespace VeskUtils::Events {

// The strings are independent of the C++ class names: a class may be renamed, but its string must
// stay as scene files spell it. NoCollider comes from another namespace, yet its string carries
// none.
void registerInputComponents() {
    auto& registry = engine::ComponentRegistry::instance();
    registry.add<MouseEventSystem>("MouseEventSystem");
    registry.add<SpriteMouseEvent>("SpriteMouseEvent");
    registry.add<SpriteRendererMouseEvent>("SpriteRendererMouseEvent");
    registry.add<Interface::Android::NoCollider>("NoCollider");
    registry.add<ColliderEventSystem>("ColliderEventSystem");
    registry.add<ParticleSystemEvent>("ParticleSystemEvent");
    registry.add<ArbitraryEvent>("ArbitraryEvent");
    registry.add<ArrowKeysTaken>("ArrowKeysTaken");
}

}  // namespace VeskUtils::Events
