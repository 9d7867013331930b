#pragma once

#include "engine/core/Vector3.h"

namespace engine {

// Moves `current` toward `target` like a critically damped spring: it arrives in roughly
// `smoothTime` seconds without overshooting. `velocity` carries the motion from one call to the
// next and starts at zero. A smoothing time that is not positive throws
// ArgumentOutOfRangeError("smoothTime"), since the spring would divide by it.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                   float deltaTime);

}  // namespace engine
