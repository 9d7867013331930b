#pragma once

namespace engine {

// Makes the drawing components known to scene files: Camera, SpriteRenderer, LineRenderer,
// ParticleSystem, Animator.
void registerRenderComponents();

}  // namespace engine
