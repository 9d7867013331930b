/*
 * Asks the physics world which colliders contain a point, and checks the answer after shapes are
 * turned, scaled, offset, disabled or moved. Most checks sit in a table: a build function fills an
 * empty scene, one point is queried, and the names must match in order. No frames are run, so
 * changes to transforms and colliders have to reach the query without a simulation step. The tests
 * at the end change a collider between queries and check its bounds.
 */
#include <functional>

#include "tests/engine/physics/PhysicsTest.h"

namespace vesk::test {
namespace {

using engine::Vector2;
using Names = std::vector<std::string>;

struct PointCase {
    const char* name;
    std::function<void(PhysicsTest&)> build;
    Vector2 point;
    // Compared as a sequence, so the order counts. Overlapping colliders are expected in the order
    // in which they were enabled, and an empty list means that nothing may be found.
    Names expected;
};

class PointQueryCases : public PhysicsTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(PointQueryCases, FindsEveryColliderContainingThePoint) {
    GetParam().build(*this);
    EXPECT_EQ(namesAt(GetParam().point), GetParam().expected);
}

void wideBox(PhysicsTest& t) {
    // Covers x from -1 to 1 and y from -0.5 to 0.5. The point (1, 0) lies exactly on the outline
    // and counts as inside.
    t.box("Wide", {0, 0}, {2, 1});
}

void diamond(PhysicsTest& t) {
    auto& c = t.box("Diamond", {0, 0}, {1, 1});
    // The corners now lie on the axes, about 0.707 from the centre. (0.65, 0) is inside although
    // the unturned box ends at 0.5, and (0.4, 0.4) is outside because 0.4 + 0.4 exceeds 0.707.
    c.transform().setEulerAngles({0, 0, 45});
}

void scaledBox(PhysicsTest& t) {
    auto& c = t.box("Scaled", {0, 0}, {1, 1});
    // The half extents become 1 and 1.5, so (0.9, 1.4) is inside and (1.1, 0) is not.
    c.transform().setLocalScale({2, 3, 1});
}

// Radius 0.5 at an offset of (1, 0), under a parent scaled (1, 3): the circle keeps its shape
// with the larger scale, and the offset is scaled with the object.
void scaledCircle(PhysicsTest& t) {
    // The larger scale of 3 gives a radius of 1.5, while the offset grows only by the x scale of
    // 1. The centre is therefore (1, 0), with (1, 1.4) inside and (1, 1.6) outside.
    engine::SceneObject& parent = t.object("Parent", {0, 0});
    parent.transform().setLocalScale({1, 3, 1});
    auto& c = t.circle("Circle", {0, 0}, 0.5f, &parent);
    c.setOffset({1, 0});
}

// Three colliders that all contain (1, 0): a static one, a trigger and one on a rigid body.
// Queries must find each kind.
void stack(PhysicsTest& t) {
    t.box("First", {0, 0}, {4, 4});
    t.circle("Second", {0.5f, 0}, 1).setTrigger(true);
    t.box("Third", {1, 0}, {1, 1}).sceneObject().addComponent<engine::Rigidbody2D>();
}

void stackWithDisabled(PhysicsTest& t) {
    stack(t);
    t.find("Second").getComponent<engine::Collider2D>()->setEnabled(false);
}

void stackWithInactive(PhysicsTest& t) {
    stack(t);
    t.find("First").setActive(false);
}

// Enabled in the order Third, First: the answer follows that order.
void stackEnabledLate(PhysicsTest& t) {
    stack(t);
    // Third is never switched off and keeps its place, while First goes to the back when it is
    // enabled again. Second stays disabled and is missing from the answer.
    for (const char* name : {"Second", "First"}) {
        t.find(name).getComponent<engine::Collider2D>()->setEnabled(false);
    }
    t.find("First").getComponent<engine::Collider2D>()->setEnabled(true);
}

void bodyChild(PhysicsTest& t) {
    engine::SceneObject& carrier = t.object("Carrier", {0, 0});
    carrier.addComponent<engine::Rigidbody2D>();
    t.box("Rider", {3, 0}, {1, 1}, &carrier);
    // Moves the body by its transform with no step afterwards. The rider must be found at (3, 10)
    // at once and no longer at (3, 0).
    carrier.transform().setPosition({0, 10, 0});
}

// Pop-in animations scale objects up from nothing.
void zeroScale(PhysicsTest& t) {
    t.box("Zero", {0, 0}, {1, 1}).transform().setLocalScale({0, 0, 0});
}

void regrown(PhysicsTest& t) {
    zeroScale(t);
    // Makes the world take in the zero scale first. Without it the query would see only the final
    // scale of 1, and growing back from nothing would go untested.
    t.world().syncTransforms();
    t.find("Zero").transform().setLocalScale({1, 1, 1});
}

// A turned box under a parent squashed flat is a sliver thinner than the slop, like a tiny box.
void flattened(PhysicsTest& t) {
    // The turned box reaches about 0.707 to either side but only about 0.00007 up and down.
    // Neither object's own scale or size shows this; it comes from combining the parent's scale
    // with the child's rotation.
    engine::SceneObject& parent = t.object("Squash", {0, 0});
    parent.transform().setLocalScale({1, 0.0001f, 1});
    t.box("Flat", {0, 0}, {1, 1}, &parent).transform().setLocalEulerAngles({0, 0, 45});
}

void tinyBox(PhysicsTest& t) {
    // One side that is too thin is enough: even the centre of this box is not found, though it is
    // 1 unit tall.
    t.box("Tiny", {0, 0}, {0.001f, 1});
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PointQueryCases,
    ::testing::Values(PointCase{"InsideBox", wideBox, {0.9f, 0.4f}, {"Wide"}},
                      PointCase{"OnBoxOutline", wideBox, {1, 0}, {"Wide"}},
                      PointCase{"BesideBox", wideBox, {1.1f, 0}, {}},
                      PointCase{"InsideRotatedBox", diamond, {0.65f, 0}, {"Diamond"}},
                      PointCase{"InRotatedBoxCorner", diamond, {0.4f, 0.4f}, {}},
                      PointCase{"InsideScaledBox", scaledBox, {0.9f, 1.4f}, {"Scaled"}},
                      PointCase{"BesideScaledBox", scaledBox, {1.1f, 0}, {}},
                      PointCase{"InsideScaledCircle", scaledCircle, {1, 1.4f}, {"Circle"}},
                      PointCase{"BesideScaledCircle", scaledCircle, {1, 1.6f}, {}},
                      PointCase{"Overlapping", stack, {1, 0}, {"First", "Second", "Third"}},
                      PointCase{"DisabledCollider", stackWithDisabled, {1, 0}, {"First", "Third"}},
                      PointCase{"InactiveObject", stackWithInactive, {1, 0}, {"Second", "Third"}},
                      PointCase{"EnablingOrder", stackEnabledLate, {1, 0}, {"Third", "First"}},
                      PointCase{"ChildOfMovedBody", bodyChild, {3, 10}, {"Rider"}},
                      PointCase{"WhereTheBodyWas", bodyChild, {3, 0}, {}},
                      PointCase{"TooThinToExist", tinyBox, {0, 0}, {}},
                      PointCase{"ScaledToNothing", zeroScale, {0, 0}, {}},
                      PointCase{"FlattenedByAShear", flattened, {0, 0}, {}},
                      PointCase{"ScaledBackUp", regrown, {0.4f, 0.4f}, {"Zero"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ResizingAColliderChangesWhatContainsThePoint) {
    auto& c = box("Grows", {0, 0}, {1, 1});
    EXPECT_EQ(namesAt({1, 0}), Names{});
    // The box now reaches from -1.5 to 1.5 and takes in x = 1. The offset below then shifts it to
    // the range from -3.5 to -0.5.
    c.setSize({3, 1});
    EXPECT_EQ(namesAt({1, 0}), Names{"Grows"});
    c.setOffset({-2, 0});
    EXPECT_EQ(namesAt({1, 0}), Names{});
}

// Every move between two queries is seen, however the transforms were read meanwhile: a parent
// moved twice with its child's position read in between, a child moved to another parent.
TEST_F(PhysicsTest, QueriesSeeEveryMoveOfAColliderOrItsParents) {
    engine::SceneObject& first = object("First", {0, 0});
    engine::SceneObject& second = object("Second", {10, 0});
    auto& c = box("Child", {0, 0}, {1, 1}, &first);
    EXPECT_EQ(namesAt({0, 0}), Names{"Child"});
    first.transform().setPosition({3, 0, 0});
    // Reading the child's position between the two moves must not hide the second move from the
    // next query.
    EXPECT_NEAR(c.transform().position().x, 3, 1e-5);
    first.transform().setPosition({5, 0, 0});
    EXPECT_EQ(namesAt({3, 0}), Names{});
    EXPECT_EQ(namesAt({5, 0}), Names{"Child"});
    // With false the child keeps its local position of (0, 0), so it jumps from its old parent at
    // x = 5 to the new one at x = 10.
    c.sceneObject().setParent(&second, false);
    EXPECT_EQ(namesAt({5, 0}), Names{});
    EXPECT_EQ(namesAt({10, 0}), Names{"Child"});
    second.transform().translate({0, 4, 0});
    EXPECT_EQ(namesAt({10, 4}), Names{"Child"});
}

TEST_F(PhysicsTest, BoundsFollowTheTransform) {
    auto& c = box("Bounds", {1, 2}, {2, 1});
    c.setOffset({1, 0});
    c.transform().setLocalScale({2, 2, 1});
    // Scale applies to offset and size alike: the centre is (1 + 1 * 2, 2) = (3, 2) and the size 4
    // by 2. The rectangle starts at its lowest corner, (3 - 2, 2 - 1) = (1, 1).
    const engine::Rect b = c.bounds();
    EXPECT_NEAR(b.x, 1, 1e-5);
    EXPECT_NEAR(b.y, 1, 1e-5);
    EXPECT_NEAR(b.width, 4, 1e-5);
    EXPECT_NEAR(b.height, 2, 1e-5);
}

}  // namespace
}  // namespace vesk::test
