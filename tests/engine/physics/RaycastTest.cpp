/*
 * Casts rays through a row of overlapping colliders and checks which ones are hit, in what order
 * and with what hit data. A table of cases changes the fixture's scene or the ray's length and
 * compares names along one fixed ray. The other tests cover rays that start inside colliders, have
 * no direction, miss, start far away or get invalid arguments. No frames are run, so the ball on
 * its rigid body stays in place and changes must be visible to the next ray at once.
 */
#include <functional>
#include <limits>
#include <utility>

#include "engine/core/Errors.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace vesk::test {
namespace {

using engine::Vector2;
using Names = std::vector<std::string>;

// Along the x axis from the left: a box from x = 1, a circle from 1.5 on a rigid body, a trigger
// box from 2 and a box from 2.8 that is the child of "Holder". All of them overlap at x = 2.9.
class RaycastTest : public PhysicsTest {
protected:
    void SetUp() override {
        // The heights matter to the tests with other rays: the box, the ball and the child reach
        // up to y = 1, and the trigger up to 2.
        box("Box", {2, 0}, {2, 2});
        circle("Ball", {2.5f, 0}, 1).sceneObject().addComponent<engine::Rigidbody2D>();
        box("Trigger", {3, 0}, {2, 4}).setTrigger(true);
        // The position is in world space, so the child lies on the x axis although its parent
        // stands at y = 5.
        box("Child", {3.8f, 0}, {2, 2}, &object("Holder", {0, 5}));
    }
};

struct RayCase {
    const char* name;
    // Applied after SetUp and before the ray is cast, with no step in between.
    std::function<void(RaycastTest&)> change;
    // Measured from the origin at x = -5, which puts the four colliders at 6, 6.5, 7 and 7.8. A
    // length of 6.6 therefore reaches the first two, and 5.9 reaches none.
    float distance;
    Names expected;
};

class RaycastCases : public RaycastTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastCases, ReturnsEveryColliderOnTheRayNearestFirst) {
    GetParam().change(*this);
    EXPECT_EQ(namesAlong({-5, 0}, {1, 0}, GetParam().distance), GetParam().expected);
}

// The very short ray of 1e-30 is a valid request that finds nothing here; it must not be treated
// as an error.
INSTANTIATE_TEST_SUITE_P(
    Overlapping, RaycastCases,
    ::testing::Values(RayCase{"All",
                              [](RaycastTest&) {},
                              engine::PhysicsWorld::kUnlimited,
                              {"Box", "Ball", "Trigger", "Child"}},
                      RayCase{"DisabledCollider",
                              [](RaycastTest& t) {
                                  t.find("Ball").getComponent<engine::Collider2D>()->setEnabled(
                                      false);
                              },
                              engine::PhysicsWorld::kUnlimited,
                              {"Box", "Trigger", "Child"}},
                      RayCase{"InactiveObject",
                              [](RaycastTest& t) { t.find("Trigger").setActive(false); },
                              engine::PhysicsWorld::kUnlimited,
                              {"Box", "Ball", "Child"}},
                      RayCase{"InactiveParent",
                              [](RaycastTest& t) { t.find("Holder").setActive(false); },
                              engine::PhysicsWorld::kUnlimited,
                              {"Box", "Ball", "Trigger"}},
                      RayCase{"DestroyedObject",
                              [](RaycastTest& t) { t.find("Box").destroyImmediate(); },
                              engine::PhysicsWorld::kUnlimited,
                              {"Ball", "Trigger", "Child"}},
                      RayCase{"ReenabledCollider",
                              [](RaycastTest& t) {
                                  auto* ball = t.find("Ball").getComponent<engine::Collider2D>();
                                  // Enabling the ball again makes it the latest one enabled, yet
                                  // it must keep second place, because hits are sorted by
                                  // distance.
                                  ball->setEnabled(false);
                                  ball->setEnabled(true);
                              },
                              engine::PhysicsWorld::kUnlimited,
                              {"Box", "Ball", "Trigger", "Child"}},
                      RayCase{"AllDisabled",
                              [](RaycastTest& t) {
                                  for (const char* name : {"Box", "Ball", "Trigger"}) {
                                      t.find(name).getComponent<engine::Collider2D>()->setEnabled(
                                          false);
                                  }
                                  // The child is never disabled itself; it drops out because its
                                  // parent is inactive.
                                  t.find("Holder").setActive(false);
                              },
                              engine::PhysicsWorld::kUnlimited,
                              {}},
                      RayCase{"ShortRay", [](RaycastTest&) {}, 6.6f, {"Box", "Ball"}},
                      RayCase{"RayEndingBeforeEverything", [](RaycastTest&) {}, 5.9f, {}},
                      RayCase{"RayWithoutLength", [](RaycastTest&) {}, 1e-30f, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaycastTest, HitsCarryPointNormalAndDistance) {
    // The direction has length 2 on purpose. Distances must still come out in world units, 6 to
    // the box and not 3, so only the heading may count.
    const auto hits = world().raycastAll({-5, 0}, {2, 0});
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_NEAR(hits[0].distance, 6, 1e-4);
    EXPECT_NEAR(hits[0].point.x, 1, 1e-4);
    EXPECT_NEAR(hits[0].normal.x, -1, 1e-4);
    EXPECT_NEAR(hits[1].distance, 6.5, 1e-4);
    EXPECT_NEAR(hits[3].point.x, 2.8, 1e-4);
}

TEST_F(RaycastTest, ARayStartingInsideCollidersReportsThemFirstAtDistanceZero) {
    // x = 2.2 lies inside the box, the ball and the trigger. The child begins at 2.8, which leaves
    // 0.6 for the ray to travel.
    const auto hits = world().raycastAll({2.2f, 0}, {1, 0});
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].collider->sceneObject().name(), "Box");
    EXPECT_EQ(hits[1].collider->sceneObject().name(), "Ball");
    EXPECT_EQ(hits[2].collider->sceneObject().name(), "Trigger");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(hits[i].distance, 0);
        EXPECT_EQ(hits[i].point, (Vector2{2.2f, 0}));
        // There is no surface to take a normal from when the ray starts inside, so the expected
        // one is the reverse of the ray's direction, and the hit point is the origin itself.
        EXPECT_EQ(hits[i].normal, (Vector2{-1, 0}));
    }
    EXPECT_EQ(hits[3].collider->sceneObject().name(), "Child");
    EXPECT_NEAR(hits[3].distance, 0.6, 1e-4);
}

// A straight-on camera's ray has no direction in the plane: it finds what contains the point.
TEST_F(RaycastTest, AZeroDirectionFindsTheCollidersUnderTheOrigin) {
    EXPECT_EQ(namesAlong({2.9f, 0.5f}, {0, 0}), (Names{"Box", "Ball", "Trigger", "Child"}));
    // At y = 1.8 the point is above the box, the ball and the child, which end at 1, but still
    // within the trigger, which ends at 2.
    EXPECT_EQ(namesAlong({3, 1.8f}, {0, 0}), (Names{"Trigger"}));
    EXPECT_EQ(namesAlong({-3, 0}, {0, 0}), Names{});
}

TEST_F(RaycastTest, RaysBehindTheOriginOrBesideTheCollidersMissThem) {
    EXPECT_EQ(namesAlong({-5, 0}, {-1, 0}), Names{});
    EXPECT_EQ(namesAlong({-5, 3}, {1, 0}), Names{});
    // Going down at x = 3.3 the ray meets the trigger at y = 2, the child at 1 and the ball at
    // 0.6, where its outline has curved down. The box ends at x = 3 and is missed.
    EXPECT_EQ(namesAlong({3.3f, 10}, {0, -1}), (Names{"Trigger", "Child", "Ball"}));
}

TEST_F(RaycastTest, SeesTransformsMovedSinceTheLastStepAtOnce) {
    find("Box").transform().setPosition({20, 0, 0});
    find("Holder").transform().setPosition({-10, 5, 0});  // takes "Child" to x = -6.2
    // The child now covers -7.2 to -5.2 and comes first, and the box begins at 19 and comes last.
    // A ray using the old places would return the order of SetUp.
    EXPECT_EQ(namesAlong({-8, 0}, {1, 0}), (Names{"Child", "Ball", "Trigger", "Box"}));
}

TEST_F(PhysicsTest, AnUnlimitedRayFromFarAwayHitsExactly) {
    circle("Circle", {0, 0}, 0.5f);
    box("Box", {0, -10}, {1, 1});
    // Each pair is a ray height and the x where it must hit. At y = 0.3 the circle's edge is at
    // -sqrt(0.25 - 0.09) = -0.4; at y = -9.7 the ray meets the box's left side at -0.5.
    for (const auto& [y, x] : {std::pair{0.3f, -0.4f}, std::pair{-9.7f, -0.5f}}) {
        const auto hits = world().raycastAll({-1000, y}, {1, 0});
        ASSERT_EQ(hits.size(), 1u) << y;
        EXPECT_NEAR(hits[0].point.x, x, 1e-3) << y;
        EXPECT_NEAR(hits[0].point.y, y, 1e-3) << y;
        // A tolerance of a thousandth over about 1000 units, so precision lost to the ray's length
        // would show.
        EXPECT_NEAR(hits[0].distance, 1000 + x, 1e-3) << y;
    }
}

TEST_F(RaycastTest, ANegativeDistanceOrAnOriginAtInfinityIsAnError) {
    struct Bad {
        Vector2 origin;
        float distance;
        const char* parameter;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN has its own entry for the distance because it compares false with everything, so a plain
    // test for less than zero would let it pass.
    for (const Bad& bad :
         {Bad{{0, 0}, -1, "distance"}, Bad{{0, 0}, nan, "distance"}, Bad{{nan, 0}, 10, "origin"},
          Bad{{0, std::numeric_limits<float>::infinity()}, 10, "origin"}}) {
        try {
            world().raycastAll(bad.origin, {1, 0}, bad.distance);
            // Does not end the test, unlike FAIL, so the remaining entries are still tried after
            // one is wrongly accepted.
            ADD_FAILURE() << "no error for " << bad.parameter;
        } catch (const engine::ArgumentOutOfRangeError& e) {
            EXPECT_EQ(e.parameter(), bad.parameter);
        }
    }
}

}  // namespace
}  // namespace vesk::test
