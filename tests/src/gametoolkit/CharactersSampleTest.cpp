/*
 * Plays the characters sample with scripted input and checks how the rocket and the flyer answer
 * it. Input is queued on the driver, the driver steps the scene, and the tests then read the
 * components, positions or rigidbody velocities. CharactersSampleTest can also send a pointer
 * event straight to an arrow, and FlappyTest builds on it with a weightless flyer and a marked
 * close button. The flyer takes no pushes before Init, so the tests that need it flying call Init
 * and step once first.
 */
#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "src/gametoolkit/FlappyChar.h"
#include "src/gametoolkit/RocketChar.h"
#include "src/input/MouseEventSystem.h"
#include "tests/src/gametoolkit/ToolkitSampleFixture.h"

namespace VeskUtils::Characters::test {
namespace {

using GameUtil::test::ToolkitSampleTest;

class CharactersSampleTest : public ToolkitSampleTest {
protected:
    RocketChar& rocket() { return *object("Rocket").getComponent<RocketChar>(); }
    float rocketX() { return object("Rocket").transform().position().x; }
    // Goes around the driver's own pointer, so a second arrow can get a DOWN while the scripted
    // press on the first is still held. The arrow must carry a MouseEventSystem, since the result
    // is dereferenced unchecked.
    void pointerOn(const char* arrow, Events::MouseEventType type) {
        object(arrow).getComponent<Events::MouseEventSystem>()->dispatchMouse(type);
    }
};

TEST_F(CharactersSampleTest, AHeldArrowMovesTheRocketAndPressingTheOtherLetsItGo) {
    const float start = rocketX();
    driver.input().next().press(over(object("Controls/LeftArrow")));
    driver.runFor(0.5);
    EXPECT_TRUE(rocket().GoLeft());
    // The rocket moves 3 units a second, so half a second takes it 1.5 to the left; the tolerance
    // of 0.1 leaves room for a step more or less.
    EXPECT_NEAR(rocketX(), start - 3 * 0.5f, 0.1);

    // A second finger on the other arrow, as the pointer events report it.
    pointerOn("Controls/RightArrow", Events::MouseEventType::DOWN);
    EXPECT_FALSE(rocket().GoLeft());
    EXPECT_TRUE(rocket().GoRight());
    // The left arrow never got an UP, yet a new DOWN on it must still win over the right one.
    pointerOn("Controls/LeftArrow", Events::MouseEventType::DOWN);
    EXPECT_TRUE(rocket().GoLeft());
    EXPECT_FALSE(rocket().GoRight());
    pointerOn("Controls/LeftArrow", Events::MouseEventType::UP);
    EXPECT_FALSE(rocket().GoLeft());
}

// The finger slides off the arrow before it lets go: the arrow is let go all the same.
TEST_F(CharactersSampleTest, ARocketArrowIsLetGoWhereverThePointerIsReleased) {
    const engine::ScriptPoint sky(640, 600);
    driver.input().next().press(over(object("Controls/RightArrow")));
    driver.step(3);
    ASSERT_TRUE(rocket().GoRight());
    driver.input().next().move(sky);
    // The release is queued later than the move, so the pointer is already off the arrow when it
    // comes up. The four steps below cover both.
    driver.input().after(2).release(sky);
    driver.step(4);
    EXPECT_FALSE(rocket().GoRight());
    const float stopped = rocketX();
    driver.runFor(0.5);
    // An exact comparison: a rocket that has been let go may not drift at all.
    EXPECT_EQ(rocketX(), stopped);
}

TEST_F(CharactersSampleTest, TheRocketStaysWithinItsBounds) {
    driver.input().next().keyDown(engine::KeyCode::RightArrow);
    // Three seconds at 3 units a second is up to 9 units of travel, enough to reach the bound.
    driver.runFor(3);
    EXPECT_LE(rocketX(), rocket().maxX);
    // The stop may fall short of the bound by less than one physics step, 3 * 0.02 = 0.06 units.
    EXPECT_GT(rocketX(), rocket().maxX - 3 * 0.02f - 1e-4f);
    driver.input().next().keyUp(engine::KeyCode::RightArrow).keyDown(engine::KeyCode::A);
    driver.runFor(3);
    EXPECT_GE(rocketX(), rocket().minX);
    EXPECT_LT(rocketX(), rocket().minX + 3 * 0.02f + 1e-4f);
}

TEST_F(CharactersSampleTest, AJumpIsCappedByTheRisingSpeed) {
    auto& body = *object("Rocket").getComponent<engine::Rigidbody2D>();
    body.setVelocity({0, -3});
    rocket().jumpMaxForce = 10;
    rocket().addJump();
    // The fall is cancelled inside addJump itself, before any step has run; the upward push only
    // shows after the steps below.
    EXPECT_EQ(body.velocity().y, 0);
    driver.runFor(0.1);
    const float rising = body.velocity().y;
    EXPECT_GT(rising, 0);
    // Rising by 10 units a second, a step's momentum of 500 is all the push there is.
    body.setVelocity({0, 10});
    rocket().addJump();
    driver.runFor(0.1);
    EXPECT_NEAR(body.velocity().y, 10, 1e-3);
}

// A component the game's close button carries, by its registered name.
class GameCloseButton final : public engine::Component {};

class FlappyTest : public CharactersSampleTest {
protected:
    // Runs before each test body, so the scene must already be there when the base constructor
    // ends. Without gravity, any vertical speed the tests read comes from a push.
    FlappyTest() {
        engine::ComponentRegistry::instance().add<GameCloseButton>("GameCloseButton");
        object("Controls/Close").addComponent<GameCloseButton>();
        body().setGravityScale(0);
    }
    FlappyChar& flappy() { return *object("Flyer").getComponent<FlappyChar>(); }
    engine::Rigidbody2D& body() { return *object("Flyer").getComponent<engine::Rigidbody2D>(); }
    // The upward speed one push gives: its force over one physics step.
    float onePush() { return flappy().forceToAdd / body().mass() * 0.02f; }
};

TEST_F(FlappyTest, AFlyerNeverStartedHangsStill) {
    driver.input().next().click(engine::ScriptPoint(300, 300));
    driver.runFor(0.5);
    EXPECT_EQ(body().bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_EQ(object("Flyer").transform().position(), (engine::Vector3{-1, 1.5f, 0}));
}

// The engine reports a tap as the first mouse button and as a finger at once.
TEST_F(FlappyTest, OneTapGivesOnePush) {
    flappy().Init();
    driver.step();
    for (const bool finger : {false, true}) {
        // Clears the push of the mouse round, so that the finger round is measured from zero as
        // well.
        body().setVelocity({0, 0});
        driver.step();
        const engine::ScriptPoint empty(300, 300);
        if (finger) {
            driver.input().next().touchBegin(0, empty);
            driver.input().after(2).touchEnd(0, empty);
        } else {
            driver.input().next().click(empty);
        }
        driver.step(4);
        // Handling the same tap both as mouse and as finger would give twice this speed.
        EXPECT_NEAR(body().velocity().y, onePush(), 1e-4) << (finger ? "finger" : "mouse");
        // The test set this velocity to zero above, so the flyer itself must have restored its
        // forward speed.
        EXPECT_NEAR(body().velocity().x, flappy().speed, 1e-4);
    }
}

TEST_F(FlappyTest, ATapOnTheCloseButtonDoesNotPush) {
    flappy().Init();
    driver.step();
    body().setVelocity({0, 0});
    driver.input().next().click(over(object("Controls/Close")));
    driver.step(4);
    EXPECT_NEAR(body().velocity().y, 0, 1e-6);
}

TEST_F(FlappyTest, TheFlyerNeverTiltsPastFortyFiveDegrees) {
    flappy().Init();
    driver.step();
    // Unchecked, 720 degrees a second would turn the body by 360 degrees in the half second below,
    // far past kMaxTilt.
    body().setAngularVelocity(720);
    driver.runFor(0.5);
    EXPECT_LE(body().rotation(), FlappyChar::kMaxTilt + 1e-3);
}

}  // namespace
}  // namespace VeskUtils::Characters::test
