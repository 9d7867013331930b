#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace VeskUtils::Visual {

// Small geometry for games: throwing a body at a point, angles, midpoints.
class Geom {
public:
    // Pushes the object's 2D rigid body from launchPoint toward target with `velocity` as the
    // force. Throws when the object has no rigid body.
    static void launchObj(engine::SceneObject& objToLaunch, engine::Vector3 launchPoint,
                          engine::Vector3 target, float velocity);
    // The same angle in degrees within [0, 360).
    static float normalRotation(float rot);
    static engine::Vector3 getMidPont(engine::Vector3 p1, engine::Vector3 p2) {
        return (p1 + p2) / 2;
    }
};

}  // namespace VeskUtils::Visual
