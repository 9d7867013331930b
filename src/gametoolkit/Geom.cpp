#include "src/gametoolkit/Geom.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/physics/Rigidbody2D.h"

namespace VeskUtils::Visual {

void Geom::launchObj(engine::SceneObject& objToLaunch, engine::Vector3 launchPoint,
                     engine::Vector3 target, float velocity) {
    auto* body = objToLaunch.getComponent<engine::Rigidbody2D>();
    if (!body) {
        throw engine::InvalidOperationError("You can only launch an object with rigidbody2D!");
    }
    // normalized() gives zero for points closer than 0.00001: no push then.
    const auto direction = engine::Vector2(target - launchPoint).normalized();
    body->addForce(direction * velocity);
}

float Geom::normalRotation(float rot) {
    float wrapped = std::fmod(rot, 360.0f);
    if (wrapped < 0) {
        wrapped += 360;
    }
    // A tiny negative angle rounds up to 360 itself.
    return wrapped >= 360 ? 0 : wrapped;
}

}  // namespace VeskUtils::Visual
