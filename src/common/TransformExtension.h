#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace VeskUtils::Common {

// Rotations in the plane of the screen: angles in degrees about the forward (z) axis.

// Turns the transform's right axis towards the target.
void LookAt2D(engine::Transform& self, const engine::Transform& target);
void LookAt2D(engine::Transform& self, engine::Vector3 point);
// The world Euler angles, each in [0, 360), that LookAt2D would set.
engine::Vector3 GetLookRotaion2D(const engine::Transform& self, const engine::Transform& target);
engine::Vector3 GetLookRotaion2D(const engine::Transform& self, engine::Vector3 point);

void set2DRotation(engine::Transform& self, float rotation);
float get2DRotation(const engine::Transform& self);
void setLocal2DRotation(engine::Transform& self, float rotation);

// One coordinate of the world position, keeping the others.
void setX(engine::Transform& self, float x);
void setY(engine::Transform& self, float y);

// The direct children in child order.
std::vector<engine::Ref<engine::SceneObject>> GetChildrenAsObjects(const engine::Transform& self);

}  // namespace VeskUtils::Common
