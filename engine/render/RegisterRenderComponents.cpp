/*
 * Fills the shared component registry, pairing each drawing component type with the string scene
 * files name it by; a changed string no longer matches scenes written with the old one.
 */
#include "engine/render/RegisterRenderComponents.h"

#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void registerRenderComponents() {
    auto& registry = ComponentRegistry::instance();
    registry.add<Camera>("Camera");
    registry.add<SpriteRenderer>("SpriteRenderer");
    registry.add<LineRenderer>("LineRenderer");
    registry.add<ParticleSystem>("ParticleSystem");
    registry.add<Animator>("Animator");
}

}  // namespace engine
