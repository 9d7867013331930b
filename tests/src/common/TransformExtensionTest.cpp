/*
 * Checks helpers that turn and move transforms in the plane, where a rotation is the angle around
 * z in degrees. Most of them work in world space, so several tests put a child under a moved or
 * rotated parent and compare its world and local values. Angles are compared with a small
 * tolerance because they pass through floating-point rotations.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "src/common/TransformExtension.h"

namespace {

using namespace VeskUtils::Common;

class TransformExtensionTest : public testing::Test {
protected:
    // Declared before self on purpose: members are initialised in this order, so the engine is
    // running when the object is created.
    engine::HeadlessDriver driver;
    engine::SceneObject& self = engine::SceneObject::create("Self");
};

struct LookCase {
    engine::Vector3 target;
    float expectedZ;  // in [0, 360)
};

// Seen from (1, 1), the target (1, 3) is straight up, hence 90, and (1, 0) straight down, hence
// 270 and not -90. The target (2, 2, 5) still gives 45, as the difference in depth plays no part.
TEST_F(TransformExtensionTest, LookAt2DTurnsTheRightAxisToTheTarget) {
    self.transform().setPosition({1, 1, 0});
    const LookCase cases[] = {
        {{2, 1, 0}, 0}, {{1, 3, 0}, 90}, {{-4, 1, 0}, 180}, {{1, 0, 0}, 270}, {{2, 2, 5}, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expectedZ);
        const engine::Vector3 euler = GetLookRotaion2D(self.transform(), c.target);
        EXPECT_NEAR(euler.x, 0, 1e-3);
        EXPECT_NEAR(euler.y, 0, 1e-3);
        EXPECT_NEAR(euler.z, c.expectedZ, 1e-3);

        // GetLookRotaion2D only computes the angles; LookAt2D applies them. The object keeps the
        // rotation of the previous case, so the result must not depend on where it starts.
        LookAt2D(self.transform(), c.target);
        EXPECT_NEAR(get2DRotation(self.transform()), c.expectedZ, 1e-3);
    }
}

TEST_F(TransformExtensionTest, LookAt2DSetsTheWorldRotationUnderARotatedParent) {
    auto& parent = engine::SceneObject::create("Parent");
    parent.transform().setEulerAngles({0, 0, 30});
    auto& child = parent.createChild("Child");
    auto& target = engine::SceneObject::create("Target");
    target.transform().setPosition({0, 2, 0});

    // The target is straight above the child, so the world angle is 90. The parent already
    // contributes 30, which leaves 60 as the local angle.
    LookAt2D(child.transform(), target.transform());
    EXPECT_NEAR(child.transform().eulerAngles().z, 90, 1e-3);
    EXPECT_NEAR(child.transform().localEulerAngles().z, 60, 1e-3);
}

TEST_F(TransformExtensionTest, RotationsSetOnlyTheForwardAngle) {
    auto& parent = engine::SceneObject::create("Parent");
    parent.transform().setEulerAngles({0, 0, 20});
    auto& child = parent.createChild("Child");

    // World 50 under a parent at 20 is local 30. Setting local 10 afterwards makes the world angle
    // 20 + 10 = 30.
    set2DRotation(child.transform(), 50);
    EXPECT_NEAR(get2DRotation(child.transform()), 50, 1e-3);
    EXPECT_NEAR(child.transform().localEulerAngles().z, 30, 1e-3);

    setLocal2DRotation(child.transform(), 10);
    EXPECT_NEAR(child.transform().localEulerAngles().z, 10, 1e-3);
    EXPECT_NEAR(get2DRotation(child.transform()), 30, 1e-3);

    // A tilt around x and y must survive, so the setter may replace only the z part of the angles.
    self.transform().setEulerAngles({10, 20, 0});
    set2DRotation(self.transform(), 45);
    const engine::Vector3 euler = self.transform().eulerAngles();
    EXPECT_NEAR(euler.x, 10, 1e-3);
    EXPECT_NEAR(euler.y, 20, 1e-3);
    EXPECT_NEAR(euler.z, 45, 1e-3);
}

TEST_F(TransformExtensionTest, SetXAndSetYMoveInTheWorldKeepingTheOtherCoordinates) {
    auto& parent = engine::SceneObject::create("Parent");
    parent.transform().setPosition({5, 0, 0});
    auto& child = parent.createChild("Child");
    child.transform().setLocalPosition({1, 1, 2});

    // The parent stands at x = 5, so reaching world x = 0 takes a local x of -5. y and z must not
    // move.
    setX(child.transform(), 0);
    EXPECT_EQ(child.transform().position(), (engine::Vector3{0, 1, 2}));
    EXPECT_EQ(child.transform().localPosition(), (engine::Vector3{-5, 1, 2}));
    setY(child.transform(), -3);
    EXPECT_EQ(child.transform().position(), (engine::Vector3{0, -3, 2}));
}

// A is created second but moved to the front, so the expected order is the sibling order and not
// the order of creation. The grandchild must not appear, since only direct children count.
TEST_F(TransformExtensionTest, ChildrenComeInChildOrder) {
    auto& b = self.createChild("B");
    auto& a = self.createChild("A");
    a.createChild("Grandchild");
    a.transform().setAsFirstSibling();

    const auto children = GetChildrenAsObjects(self.transform());
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0].get(), &a);
    EXPECT_EQ(children[1].get(), &b);
}

}  // namespace
