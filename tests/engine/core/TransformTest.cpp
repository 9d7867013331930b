/*
 * Checks how transforms combine position, rotation and scale through parents, in both directions.
 * A fixture supplies a driver, a parent and its child; a table of parent placements runs the same
 * point from local to world and back. Further tests cover changes to a parent after its child was
 * read, Euler angles as they read back, moves to another parent and the order of siblings. Vectors
 * are compared by component within one tolerance, since the rotations leave rounding errors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

using engine::Quaternion;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr float kTolerance = 1e-4f;

// A failure is reported at the lines below and not at the caller, which is why the loops over
// cases add a SCOPED_TRACE.
void expectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

class TransformTest : public testing::Test {
protected:
    // Members are built in the order they are declared: the driver comes before the objects, and
    // the objects before the references to their transforms.
    engine::HeadlessDriver driver;
    SceneObject& parent = SceneObject::create("Parent");
    SceneObject& child = parent.createChild("Child");
    Transform& p = parent.transform();
    Transform& c = child.transform();
};

struct ConversionCase {
    // Also becomes the end of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    Vector3 parentPosition;
    // Degrees about the z axis.
    float parentZ;
    Vector3 parentScale;
    Vector3 childLocal;
    // The same point as childLocal, seen from the world. In UnevenScaleThenRotation, (1, 1, 0) is
    // scaled to (2, 1, 0) and then turned to (-1, 2, 0); turning before scaling would give (-2, 1,
    // 0).
    Vector3 childWorld;
};

// World position = parent position + parent rotation (parent scale * local).
const ConversionCase kConversions[] = {
    {"Identity", {0, 0, 0}, 0, {1, 1, 1}, {1, 2, 3}, {1, 2, 3}},
    {"Translated", {5, -1, 2}, 0, {1, 1, 1}, {1, 2, 0}, {6, 1, 2}},
    {"Rotated90", {0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
    {"RotatedMinus90", {0, 0, 0}, -90, {1, 1, 1}, {1, 0, 0}, {0, -1, 0}},
    {"Scaled", {0, 0, 0}, 0, {2, 3, 1}, {1, 1, 0}, {2, 3, 0}},
    {"AllThree", {1, 2, 0}, 90, {2, 2, 2}, {1, 0, 0}, {1, 4, 0}},
    {"UnevenScaleThenRotation", {0, 0, 0}, 90, {2, 1, 1}, {1, 1, 0}, {-1, 2, 0}},
};

class ConversionTest : public TransformTest, public testing::WithParamInterface<ConversionCase> {
protected:
    void SetUp() override {
        const ConversionCase& k = GetParam();
        // The parent is itself a root, so its world position and its local rotation and scale
        // describe one and the same placement.
        p.setPosition(k.parentPosition);
        p.setLocalEulerAngles({0, 0, k.parentZ});
        p.setLocalScale(k.parentScale);
    }
};

TEST_P(ConversionTest, LocalToWorld) {
    c.setLocalPosition(GetParam().childLocal);
    expectNear(c.position(), GetParam().childWorld);
    // The child's position and the parent's point conversion must agree, though only the first
    // involves a child object.
    expectNear(p.transformPoint(GetParam().childLocal), GetParam().childWorld);
}

TEST_P(ConversionTest, WorldToLocal) {
    c.setPosition(GetParam().childWorld);
    expectNear(c.localPosition(), GetParam().childLocal);
    expectNear(p.inverseTransformPoint(GetParam().childWorld), GetParam().childLocal);
}

INSTANTIATE_TEST_SUITE_P(Parents, ConversionTest, testing::ValuesIn(kConversions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransformTest, MovingTheParentMovesTheChildAfterItsWorldPositionWasRead) {
    c.setLocalPosition({1, 0, 0});
    // This read has to come before the parent moves: a world position remembered here and not
    // renewed would fail the next check.
    expectNear(c.position(), {1, 0, 0});
    p.setLocalPosition({0, 5, 0});
    expectNear(c.position(), {1, 5, 0});
    SceneObject& grandchild = child.createChild("Grandchild");
    grandchild.transform().setLocalPosition({0, 1, 0});
    expectNear(grandchild.transform().position(), {1, 6, 0});
    p.setLocalEulerAngles({0, 0, 180});
    // The grandchild lies (1, 1, 0) from the parent; half a turn makes that (-1, -1, 0), and
    // adding the parent's (0, 5, 0) gives (-1, 4, 0).
    expectNear(grandchild.transform().position(), {-1, 4, 0});
}

TEST_F(TransformTest, RotationsAddUpThroughTheHierarchy) {
    p.setLocalEulerAngles({0, 0, 30});
    c.setLocalEulerAngles({0, 0, 45});
    expectNear(c.eulerAngles(), {0, 0, 75});
    c.setEulerAngles({0, 0, 10});
    // A world angle of 10 under a parent turned by 30 needs a local angle of -20, which reads back
    // as 340.
    expectNear(c.localEulerAngles(), {0, 0, 340});
    expectNear(c.right(), {std::cos(10 * 3.14159265f / 180), std::sin(10 * 3.14159265f / 180), 0});
}

TEST_F(TransformTest, LossyScaleMultipliesScalesDown) {
    p.setLocalScale({2, 3, 1});
    c.setLocalScale({0.5f, 2, 1});
    expectNear(c.lossyScale(), {1, 6, 1});
}

TEST(EulerAngles, ComeBackInTheRangeZeroTo360) {
    const struct {
        Vector3 given;
        Vector3 read;
    } cases[] = {
        {{0, 0, 30}, {0, 0, 30}},     {{0, 0, -30}, {0, 0, 330}}, {{0, 0, 390}, {0, 0, 30}},
        {{10, 20, 30}, {10, 20, 30}}, {{0, 0, 180}, {0, 0, 180}}, {{45, 0, 0}, {45, 0, 0}},
        {{0, 270, 0}, {0, 270, 0}},   {{-10, 0, 0}, {350, 0, 0}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.given.x << "," << k.given.y << "," << k.given.z);
        // Angles read back between 0 and 360, so -30 becomes 330 and 390 becomes 30.
        const Vector3 read = Quaternion::euler(k.given).eulerAngles();
        expectNear(read, k.read);
        // Whatever the angles read back, they make the same rotation.
        const Vector3 probe{0.3f, -0.7f, 0.2f};
        expectNear(Quaternion::euler(read) * probe, Quaternion::euler(k.given) * probe);
    }
}

// With x at 90 or -90 the y and z angles turn about the same line, so many triples describe one
// rotation. The test therefore compares what the rotations do to a vector, not the angles.
TEST(EulerAngles, ALookStraightUpOrDownStillRebuildsTheRotation) {
    for (const Vector3 given : {Vector3{90, 30, 0}, Vector3{-90, 30, 0}, Vector3{90, 0, 40}}) {
        // No component is zero and the sizes differ, so a wrong turn about any one axis moves the
        // result.
        const Vector3 probe{0.3f, -0.7f, 0.2f};
        expectNear(Quaternion::euler(Quaternion::euler(given).eulerAngles()) * probe,
                   Quaternion::euler(given) * probe);
    }
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementUnlessAskedNotTo) {
    p.setPosition({3, 0, 0});
    p.setLocalEulerAngles({0, 0, 90});
    p.setLocalScale({2, 2, 2});
    SceneObject& other = SceneObject::create("Other");
    other.transform().setPosition({1, 1, 0});

    // To stay in place under a parent that is moved, turned and doubled in size, the object's
    // local position has to become (0.5, 1, 0), its local scale 0.5 and its local z angle -90.
    other.transform().setParent(&p);
    expectNear(other.transform().position(), {1, 1, 0});
    expectNear(other.transform().lossyScale(), {1, 1, 1});
    expectNear(other.transform().eulerAngles(), {0, 0, 0});

    // With false the local values are kept, and without a parent they are the world values, so the
    // object may jump.
    other.transform().setParent(nullptr, false);
    expectNear(other.transform().position(), other.transform().localPosition());
    EXPECT_EQ(other.parent(), nullptr);
}

TEST_F(TransformTest, AnObjectCannotBecomeAChildOfItsOwnDescendant) {
    // This would close a loop in the hierarchy. The refusal must also leave the existing link as
    // it was.
    EXPECT_THROW(parent.setParent(&child), engine::InvalidOperationError);
    EXPECT_EQ(child.parent(), &parent);
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
    SceneObject& second = parent.createChild("Second");
    SceneObject& third = parent.createChild("Third");
    // The order starts as Child, Second, Third. It then becomes Third, Child, Second, next Third,
    // Second, Child, and after the clamped move Third, Child, Second again.
    EXPECT_EQ(third.siblingIndex(), 2);
    third.transform().setAsFirstSibling();
    EXPECT_EQ(&p.child(0).sceneObject(), &third);
    child.transform().setAsLastSibling();
    EXPECT_EQ(&p.child(2).sceneObject(), &child);
    second.setSiblingIndex(99);  // clamped to the end
    EXPECT_EQ(second.siblingIndex(), 2);
    EXPECT_EQ(p.find("Third"), &third.transform());
    // Three children have the indices 0 to 2. Reading past the end throws, whereas setSiblingIndex
    // clamps.
    EXPECT_THROW(p.child(3), engine::ArgumentOutOfRangeError);
}

}  // namespace
