#pragma once

namespace engine {

// Makes the physics component types known to scene files.
void registerPhysicsComponents();

}  // namespace engine
