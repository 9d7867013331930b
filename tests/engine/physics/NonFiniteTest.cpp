/*
 * Feeds NaN and infinity to physics components and checks that the simulation keeps running.
 * Setters must throw an error naming the bad parameter and leave the body's motion untouched.
 * Transforms accept such values, so there the tests look at the effect instead: a collider drops
 * out of queries until its transform is finite again, and a falling body carries on from its last
 * good place.
 */
#include <functional>
#include <limits>

#include "engine/core/Errors.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace vesk::test {
namespace {

using Names = std::vector<std::string>;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Box2D stops the whole program on such values; the components refuse them instead.
struct RefusedCase {
    // Becomes part of the test's name, and GoogleTest requires those names to be unique and made
    // of letters and digits.
    const char* name;
    // Receives all three components so that one signature serves every setter; a case uses the one
    // it needs.
    std::function<void(engine::Rigidbody2D&, engine::BoxCollider2D&, engine::CircleCollider2D&)>
        set;
    // The name the error must report, which is the setter's parameter and not the case: both force
    // modes expect "force".
    const char* parameter;
};

class RefusedCases : public PhysicsTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedCases, NonFiniteValuesAreRefusedNamingTheParameter) {
    // The call needs this-> because the new variable already hides the fixture's method inside its
    // own initialiser.
    auto& box = this->box("Box", {0, 0}, {1, 1});
    auto& body = box.sceneObject().addComponent<engine::Rigidbody2D>();
    // A static circle from x = 2 to 4, clear of the box, so the fall measured below meets no
    // obstacle.
    auto& circle = this->circle("Circle", {3, 0}, 1);
    try {
        // A setter that does not throw reaches FAIL, which returns from the test at once, so the
        // simulation is not run with the bad value.
        GetParam().set(body, box, circle);
        FAIL() << "no error";
    } catch (const engine::ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.parameter(), GetParam().parameter);
    }
    driver.runFor(0.5);  // nothing went into Box2D: 25 steps of plain falling
    // Each step adds to the speed first and then moves by it, so n steps of 0.02 s cover g * 0.02²
    // * n(n + 1) / 2. With n = 25 that is 9.81 * 0.0004 * 325, about 1.275 down.
    EXPECT_NEAR(box.transform().position().y, -9.81f * 0.0004f * 25 * 26 / 2, 1e-3);
}

using B = engine::Rigidbody2D;
using X = engine::BoxCollider2D;
using C = engine::CircleCollider2D;

// Vector cases spoil one component and keep the other finite, so a check of x alone or y alone
// would let some of them through.
INSTANTIATE_TEST_SUITE_P(
    Setters, RefusedCases,
    ::testing::Values(
        RefusedCase{"Velocity",
                    [](B& b, X&, C&) {
                        b.setVelocity({kNaN, 0});
                    },
                    "velocity"},
        RefusedCase{"AngularVelocity", [](B& b, X&, C&) { b.setAngularVelocity(kInfinity); },
                    "degreesPerSecond"},
        RefusedCase{"Rotation", [](B& b, X&, C&) { b.setRotation(kNaN); }, "degrees"},
        RefusedCase{"Force",
                    [](B& b, X&, C&) {
                        b.addForce({0, kInfinity});
                    },
                    "force"},
        RefusedCase{"Impulse",
                    [](B& b, X&, C&) {
                        b.addForce({kNaN, 0}, engine::ForceMode2D::Impulse);
                    },
                    "force"},
        RefusedCase{"GravityScale", [](B& b, X&, C&) { b.setGravityScale(kNaN); }, "scale"},
        RefusedCase{"Mass", [](B& b, X&, C&) { b.setMass(kInfinity); }, "mass"},
        RefusedCase{"Offset",
                    [](B&, X& x, C&) {
                        x.setOffset({kNaN, 0});
                    },
                    "offset"},
        RefusedCase{"Size",
                    [](B&, X& x, C&) {
                        x.setSize({1, kNaN});
                    },
                    "size"},
        RefusedCase{"Radius", [](B&, X&, C& c) { c.setRadius(kInfinity); }, "radius"}),
    [](const auto& info) { return std::string(info.param.name); });

// Transforms are set from everywhere; one that goes wrong takes its collider out of physics
// until it is right again, and stops nothing else.
TEST_F(PhysicsTest, ACollidersNonFiniteTransformTakesItOutUntilItIsFiniteAgain) {
    auto& still = box("Still", {0, 0}, {1, 1});
    auto& round = circle("Round", {0, 0}, 1);
    still.transform().setPosition({kNaN, 0, 0});
    round.transform().setLocalScale({kInfinity, 1, 1});
    EXPECT_EQ(namesAt({0, 0}), Names{});
    // The ray runs through the origin, where both colliders stood, so a stale shape of either
    // would be found.
    EXPECT_EQ(namesAlong({-5, 0}, {1, 0}), Names{});
    // Steps the simulation while both transforms are still bad; getting past this line is the
    // check.
    driver.runFor(0.1);

    still.transform().setPosition({5, 0, 0});
    round.transform().setLocalScale({1, 1, 1});
    EXPECT_EQ(namesAt({5, 0}), Names{"Still"});
    EXPECT_EQ(namesAt({0, 0}), Names{"Round"});
}

TEST_F(PhysicsTest, ABodyWhoseTransformGoesWrongFallsOnFromWhereItWas) {
    auto& body = box("Body", {0, 10}, {1, 1}).sceneObject().addComponent<engine::Rigidbody2D>();
    driver.runFor(0.5);
    const float y = body.transform().position().y;
    body.transform().setPosition({kNaN, kNaN, 0});
    driver.runFor(0.1);
    // The transform is finite again because the body's own position has replaced the NaN. x is
    // back at 0 and y is below the height read before, so the fall went on; NaN would fail both
    // comparisons.
    EXPECT_NEAR(body.transform().position().x, 0, 1e-4);
    EXPECT_LT(body.transform().position().y, y);
}

}  // namespace
}  // namespace vesk::test
