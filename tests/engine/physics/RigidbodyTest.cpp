/*
 * Runs a headless runtime through simulated time and checks what rigid bodies do to the transforms
 * of their scene objects when they fall, land, are pushed, are turned or are switched off. The
 * tests build objects with the PhysicsTest helpers, advance the shared driver, then compare the
 * result with values worked out by hand. Physics moves in fixed steps, so expectations that depend
 * on time count the steps taken rather than trusting the seconds asked for. Falling and landing
 * are table-driven; the other behaviours have a test each.
 */
#include <cmath>

#include "engine/core/Errors.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace vesk::test {
namespace {

using engine::RigidbodyType2D;
using engine::Vector2;

// Has to equal the runtime's fixed step, because stepsSoFar divides the runtime's fixed time by
// it.
constexpr double kStep = 0.02;
constexpr float kGravity = 9.81f;

// How far a body falls from rest in n fixed steps: Box2D adds g·dt to the velocity, then moves by
// the velocity, each step.
float fallAfter(int steps, float gravityScale = 1) {
    // After step k the speed is k·g·dt, so the distances sum to g·dt²·(1 + 2 + ... + n). For 50
    // steps that is 9.81 * 0.0004 * 1275 = 5.003, a little more than the 4.905 of the continuous
    // formula.
    return gravityScale * kGravity * static_cast<float>(kStep * kStep) * steps * (steps + 1) / 2;
}

int stepsSoFar(engine::HeadlessDriver& driver) {
    // Rounded, not truncated: a quotient such as 49.9999 from floating-point time still has to
    // count as 50 steps.
    return static_cast<int>(std::lround(driver.runtime().time().fixedTime / kStep));
}

class RigidbodyTest : public PhysicsTest {
public:
    engine::Rigidbody2D& bodyAt(Vector2 position, Vector2 size = {1, 1}) {
        return box("Body", position, size).sceneObject().addComponent<engine::Rigidbody2D>();
    }
};

enum class Shape { Box, Circle };

struct LandingCase {
    const char* name;
    Shape shape;
    bool groundHasBody;
    RigidbodyType2D groundType;
};

class LandingCases : public RigidbodyTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(LandingCases, AFallingBodyComesToRestOnTheGround) {
    const LandingCase& c = GetParam();
    // The cast gives both branches the common base type; references to two unrelated collider
    // classes could not share one conditional expression.
    engine::Collider2D& body = c.shape == Shape::Box
                                   ? static_cast<engine::Collider2D&>(box("Body", {0, 4}, {1, 1}))
                                   : circle("Body", {0, 4}, 0.5f);
    auto& rigidbody = body.sceneObject().addComponent<engine::Rigidbody2D>();
    // The ground's top is at y = 0.5 and both shapes reach 0.5 below their centre, so a resting
    // body has its centre at y = 1.
    auto& ground = box("Ground", {0, 0}, {10, 1});
    if (c.groundHasBody) {
        ground.sceneObject().addComponent<engine::Rigidbody2D>().setBodyType(c.groundType);
    }
    // A fall of 3 units takes about 0.8 s, which leaves more than two seconds to settle.
    driver.runFor(3);
    EXPECT_NEAR(body.transform().position().y, 1, 0.03);
    EXPECT_NEAR(body.transform().position().x, 0, 1e-3);
    EXPECT_NEAR(rigidbody.velocity().y, 0, 0.01);
    // Compared exactly, since the impact must not shift the ground at all, even when it has a body
    // of its own.
    EXPECT_EQ(ground.transform().position(), (engine::Vector3{0, 0, 0}));
}

// The ground type has no effect in the two rows without a ground body.
INSTANTIATE_TEST_SUITE_P(
    Grounds, LandingCases,
    ::testing::Values(
        LandingCase{"BoxOnCollider", Shape::Box, false, RigidbodyType2D::Static},
        LandingCase{"CircleOnCollider", Shape::Circle, false, RigidbodyType2D::Static},
        LandingCase{"BoxOnStaticBody", Shape::Box, true, RigidbodyType2D::Static},
        LandingCase{"BoxOnKinematicBody", Shape::Box, true, RigidbodyType2D::Kinematic}),
    [](const auto& info) { return std::string(info.param.name); });

struct FallCase {
    const char* name;
    float gravityScale;
    RigidbodyType2D type;
    // Kept apart from gravityScale because kinematic and static bodies stay put even with a scale
    // of 1.
    float expectedScale;  // of a unit-gravity fall
};

class FallCases : public RigidbodyTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(FallCases, FallsByGravityTimesItsScaleInTheFixedStep) {
    auto& body = bodyAt({0, 100});
    body.setGravityScale(GetParam().gravityScale);
    body.setBodyType(GetParam().type);
    driver.runFor(1);
    const int steps = stepsSoFar(driver);
    // Pins the step count first: with no steps taken, the expected fall would be 0 and a body that
    // never moved would pass.
    EXPECT_EQ(steps, 50);
    EXPECT_NEAR(100 - body.transform().position().y, fallAfter(steps) * GetParam().expectedScale,
                1e-3);
}

INSTANTIATE_TEST_SUITE_P(Gravity, FallCases,
                         ::testing::Values(FallCase{"Unit", 1, RigidbodyType2D::Dynamic, 1},
                                           FallCase{"Double", 2, RigidbodyType2D::Dynamic, 2},
                                           FallCase{"None", 0, RigidbodyType2D::Dynamic, 0},
                                           FallCase{"Kinematic", 1, RigidbodyType2D::Kinematic, 0},
                                           FallCase{"Static", 1, RigidbodyType2D::Static, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, AKinematicBodyMovesByItsVelocityAndIgnoresForces) {
    auto& body = bodyAt({0, 0});
    body.setBodyType(RigidbodyType2D::Kinematic);
    body.setVelocity({2, -1});
    // The body must end where its velocity alone takes it, 50 steps of (0.04, -0.02), so neither
    // this force nor gravity may add anything.
    body.addForce({100, 100});
    driver.runFor(1);
    EXPECT_NEAR(body.transform().position().x, 2, 1e-4);
    EXPECT_NEAR(body.transform().position().y, -1, 1e-4);
}

TEST_F(RigidbodyTest, ImpulsesAndForcesActThroughTheMass) {
    auto& light = bodyAt({0, 0});
    light.setGravityScale(0);
    // The box spans y = 3.5 to 6.5, out of the way of the light body moving along y = 0. A
    // collision would spoil the velocities compared below.
    auto& heavy = box("Heavy", {0, 5}, {3, 3}).sceneObject().addComponent<engine::Rigidbody2D>();
    heavy.setGravityScale(0);
    heavy.setMass(4);
    EXPECT_FLOAT_EQ(heavy.mass(), 4);

    light.addForce({8, 0}, engine::ForceMode2D::Impulse);
    heavy.addForce({8, 0}, engine::ForceMode2D::Impulse);
    // Read before any step has run, so an impulse has to change the velocity at once: 8 / 1 for
    // the default mass and 8 / 4 for the heavy body.
    EXPECT_NEAR(light.velocity().x, 8, 1e-4);
    EXPECT_NEAR(heavy.velocity().x, 2, 1e-4);

    heavy.addForce({0, 100});  // for one step: 100 / 4 * 0.02
    // Waits for a step count instead of a time, so that exactly the step which uses the force is
    // known to be over.
    driver.runUntil([&] { return stepsSoFar(driver) >= 1; });
    EXPECT_NEAR(heavy.velocity().y, 0.5, 1e-4);
    // Had the force gone on acting for two more steps, the speed would be 1.5.
    driver.runUntil([&] { return stepsSoFar(driver) >= 3; });
    EXPECT_NEAR(heavy.velocity().y, 0.5, 1e-4);  // spent
}

TEST_F(RigidbodyTest, ANonPositiveMassIsAnError) {
    auto& body = bodyAt({0, 0});
    for (float mass : {0.0f, -1.0f}) {
        try {
            body.setMass(mass);
            FAIL() << mass;
        } catch (const engine::ArgumentOutOfRangeError& e) {
            EXPECT_EQ(e.parameter(), "mass");
        }
    }
    // A rejected mass leaves the default of 1 in place.
    EXPECT_FLOAT_EQ(body.mass(), 1);
}

TEST_F(RigidbodyTest, AngularVelocityTurnsTheTransformUnlessRotationIsFrozen) {
    auto& turning = bodyAt({0, 0});
    turning.setGravityScale(0);
    turning.setAngularVelocity(90);
    auto& frozen = box("Frozen", {5, 0}, {1, 1}).sceneObject().addComponent<engine::Rigidbody2D>();
    frozen.setGravityScale(0);
    frozen.setFreezeRotation(true);
    // Set after freezing, so the freeze has to hold against a later velocity too.
    frozen.setAngularVelocity(90);
    driver.runFor(1);
    EXPECT_NEAR(turning.rotation(), 90, 1e-2);
    EXPECT_NEAR(turning.transform().eulerAngles().z, 90, 1e-2);
    EXPECT_NEAR(frozen.rotation(), 0, 1e-4);
    EXPECT_NEAR(frozen.transform().eulerAngles().z, 0, 1e-4);
    EXPECT_NEAR(turning.angularVelocity(), 90, 1e-3);
}

TEST_F(RigidbodyTest, SettingTheRotationTurnsBodyAndTransform) {
    auto& body = bodyAt({0, 0});
    body.setGravityScale(0);
    body.setRotation(30);
    EXPECT_NEAR(body.rotation(), 30, 1e-4);
    EXPECT_NEAR(body.transform().eulerAngles().z, 30, 1e-4);
    body.setRotation(400);  // kept as given, the transform shows 40
    driver.step();
    // Read again after a frame, so a step that wrapped the angle into one turn would show up here
    // as 40.
    EXPECT_NEAR(body.rotation(), 400, 1e-3);
    EXPECT_NEAR(body.transform().eulerAngles().z, 40, 1e-3);
    // A unit box turned 40 degrees reaches past x = 0.5 below the x axis.
    EXPECT_EQ(namesAt({0.6f, 0}).size(), 1u);
    // Turned back by 40 degrees, this point lies at x = 0.59, outside the half width of 0.5; the
    // point before it comes to (0.46, -0.39), inside.
    EXPECT_EQ(namesAt({0.6f, 0.2f}).size(), 0u);
}

TEST_F(RigidbodyTest, MovingTheTransformMovesTheBodyAndKeepsItsVelocity) {
    auto& body = bodyAt({0, 0});
    body.setGravityScale(0);
    body.setVelocity({1, 0});
    driver.runFor(0.5);
    body.transform().setPosition({10, 3, 0});
    // The distance follows from the fixed time that really passed, whatever number of steps the
    // half second holds. At 1 unit per second, 25 steps would end at x = 10.5.
    const double before = driver.runtime().time().fixedTime;
    driver.runFor(0.5);
    const double moved = driver.runtime().time().fixedTime - before;
    EXPECT_NEAR(body.transform().position().x, 10 + moved, 1e-3);
    EXPECT_NEAR(body.transform().position().y, 3, 1e-4);
    EXPECT_NEAR(body.velocity().x, 1, 1e-4);
}

TEST_F(RigidbodyTest, AChildBodyRidesAlongWithItsMovedParent) {
    engine::SceneObject& platform = object("Platform", {0, 0});
    box("Rider", {0, 1}, {1, 1}, &platform)
        .sceneObject()
        .addComponent<engine::Rigidbody2D>()
        .setGravityScale(0);
    platform.transform().setPosition({3, 0, 0});
    driver.runFor(0.1);
    EXPECT_NEAR(find("Platform/Rider").transform().position().x, 3, 1e-4);
    // Asks the physics world rather than the transform, so the collider itself must have followed
    // the parent.
    EXPECT_EQ(namesAt({3, 1}), std::vector<std::string>{"Rider"});
}

TEST_F(RigidbodyTest, CollidersRideOnABodyAddedLaterAndStayWhenItGoes) {
    auto& collider = box("Body", {0, 10}, {1, 1});
    driver.runFor(0.5);
    EXPECT_EQ(collider.attachedRigidbody(), nullptr);
    EXPECT_EQ(collider.transform().position().y, 10);

    auto& body = collider.sceneObject().addComponent<engine::Rigidbody2D>();
    EXPECT_EQ(collider.attachedRigidbody(), &body);
    driver.runFor(0.5);
    const float fallen = collider.transform().position().y;
    // About 25 steps drop it by 9.81 * 0.0004 * 325 = 1.28, to roughly y = 8.7.
    EXPECT_LT(fallen, 9);

    body.setEnabled(false);
    EXPECT_EQ(collider.attachedRigidbody(), nullptr);
    driver.runFor(0.5);
    EXPECT_EQ(collider.transform().position().y, fallen);
    EXPECT_EQ(namesAt({0, fallen}), std::vector<std::string>{"Body"});

    body.setEnabled(true);  // keeps the speed it had when it was switched off
    // 25 steps of gravity give 25 * 0.02 * 9.81 = 4.9 downwards.
    EXPECT_LT(body.velocity().y, -4);
}

}  // namespace
}  // namespace vesk::test
