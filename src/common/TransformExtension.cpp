/*
 * Adds plane rotation, single-coordinate moves and child listing to transforms. The look functions
 * meet in lookRotation2D, which LookAt2D applies and GetLookRotaion2D merely reports. The setters
 * read the whole vector, change one component and write it back, so the others survive.
 */
#include "src/common/TransformExtension.h"

#include <cmath>

#include "engine/core/Quaternion.h"

namespace VeskUtils::Common {
namespace {

constexpr float kRadiansToDegrees = 57.29578f;

engine::Quaternion lookRotation2D(const engine::Transform& self, engine::Vector3 point) {
    const engine::Vector3 own = self.position();
    // The difference in z is ignored. From (0, 0) to (0, 2), atan2(2, 0) gives 90 degrees;
    // coinciding points give 0.
    const float angle = std::atan2(point.y - own.y, point.x - own.x) * kRadiansToDegrees;
    return engine::Quaternion::euler({0, 0, angle});
}

}  // namespace

void LookAt2D(engine::Transform& self, const engine::Transform& target) {
    LookAt2D(self, target.position());
}

void LookAt2D(engine::Transform& self, engine::Vector3 point) {
    // This replaces the whole rotation, so a tilt about x or y is lost, whereas set2DRotation
    // keeps it.
    self.setRotation(lookRotation2D(self, point));
}

engine::Vector3 GetLookRotaion2D(const engine::Transform& self, const engine::Transform& target) {
    return GetLookRotaion2D(self, target.position());
}

engine::Vector3 GetLookRotaion2D(const engine::Transform& self, engine::Vector3 point) {
    return lookRotation2D(self, point).eulerAngles();
}

void set2DRotation(engine::Transform& self, float rotation) {
    const engine::Vector3 euler = self.eulerAngles();
    self.setEulerAngles({euler.x, euler.y, rotation});
}

float get2DRotation(const engine::Transform& self) {
    return self.eulerAngles().z;
}

void setLocal2DRotation(engine::Transform& self, float rotation) {
    const engine::Vector3 euler = self.localEulerAngles();
    self.setLocalEulerAngles({euler.x, euler.y, rotation});
}

void setX(engine::Transform& self, float x) {
    engine::Vector3 position = self.position();
    position.x = x;
    self.setPosition(position);
}

void setY(engine::Transform& self, float y) {
    engine::Vector3 position = self.position();
    position.y = y;
    self.setPosition(position);
}

std::vector<engine::Ref<engine::SceneObject>> GetChildrenAsObjects(const engine::Transform& self) {
    // A separate list, so later changes to the transform's children do not alter its length or
    // order.
    std::vector<engine::Ref<engine::SceneObject>> children;
    for (const auto& child : self.sceneObject().children()) {
        children.emplace_back(child.get());
    }
    return children;
}

}  // namespace VeskUtils::Common
