#include "engine/core/SmoothDamp.h"

#include "engine/core/Errors.h"

namespace engine {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (!(smoothTime > 0)) {
        throw ArgumentOutOfRangeError("smoothTime", "The smoothing time must be positive.");
    }
    // The spring's exact decay e^(-omega t), by its Taylor polynomial, which is stable for any
    // step length.
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // A long step could carry it past the target; it stops there instead.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                   float deltaTime) {
    return {smoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            smoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
            smoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

}  // namespace engine
