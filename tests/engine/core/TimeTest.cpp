/*
 * Checks the engine's clock readings against a headless driver that advances virtual time by a
 * fixed frame, 1/60 s unless its constructor is given another. Each test makes its driver first,
 * then sets the time scale if it needs one, steps, and reads the static functions of Time. The
 * last tests cover the driver's own ways of running, for a span of game time or until a condition
 * holds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using engine::HeadlessDriver;
using engine::SceneObject;
using engine::Time;

namespace {

// Counts fixed steps and keeps what Time said inside them.
class FixedCounter : public engine::Component {
public:
    int steps = 0;
    std::vector<float> deltas;

protected:
    void fixedUpdate() override {
        ++steps;
        // Read inside a fixed step, so this is the fixed step's length and not the frame's.
        deltas.push_back(Time::deltaTime());
    }
};

TEST(Time, FollowsTheVirtualClockFrameByFrame) {
    HeadlessDriver driver;
    EXPECT_EQ(Time::frameCount(), 0);
    driver.step(30);
    EXPECT_EQ(Time::frameCount(), 30);
    EXPECT_NEAR(Time::time(), 0.5, 1e-9);
    EXPECT_NEAR(Time::deltaTime(), 1.0 / 60, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 0.5, 1e-9);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.5, 1e-9);
}

TEST(Time, TheTimeScaleSlowsGameTimeOnly) {
    HeadlessDriver driver;
    Time::setTimeScale(0.25f);
    // 60 frames are one real second, which at a scale of 0.25 adds 0.25 s of game time.
    driver.step(60);
    EXPECT_NEAR(Time::time(), 0.25, 1e-6);
    EXPECT_NEAR(Time::deltaTime(), 0.25 / 60, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-6);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0 / 60, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-6);

    // Zero is a valid scale that stops game time; only a scale below zero is refused here.
    Time::setTimeScale(0);
    driver.step(10);
    EXPECT_NEAR(Time::time(), 0.25, 1e-6);
    EXPECT_THROW(Time::setTimeScale(-1), engine::ArgumentOutOfRangeError);
}

TEST(Time, FixedStepsComeFiftyTimesAGameSecond) {
    struct Case {
        double frameTime;
        float timeScale;
        int frames;
        int fixedSteps;
    };
    // Expected steps are frames * frameTime * timeScale / 0.02. For example, 60 frames of 1/60 s
    // at scale 0.5 make 0.5 game seconds, hence 25 steps.
    for (const Case c :
         {Case{1.0 / 60, 1, 60, 50}, Case{1.0 / 30, 1, 30, 50}, Case{0.02, 1, 50, 50},
          Case{1.0 / 60, 0.5f, 60, 25}, Case{1.0 / 60, 2, 60, 100}}) {
        SCOPED_TRACE(testing::Message() << c.frameTime << " s frames at " << c.timeScale);
        HeadlessDriver driver(c.frameTime);
        Time::setTimeScale(c.timeScale);
        auto& counter = SceneObject::create("Counter").addComponent<FixedCounter>();
        driver.step(c.frames);
        EXPECT_EQ(counter.steps, c.fixedSteps);
        // front() needs an element, so an empty list has to end the test here.
        ASSERT_FALSE(counter.deltas.empty());
        EXPECT_FLOAT_EQ(counter.deltas.front(), 0.02f);
    }
}

TEST(Time, ALongFrameDoesNotJumpGameTimeAhead) {
    // A frame of two seconds counts in full for real time, but its share of game time is cut to
    // kMaximumDeltaTime.
    HeadlessDriver driver(2.0);
    driver.step();
    EXPECT_NEAR(Time::deltaTime(), Time::kMaximumDeltaTime, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0, 1e-9);
}

TEST(HeadlessDriver, RunForPassesTheGameTimeAskedFor) {
    HeadlessDriver driver;
    driver.runFor(2);
    EXPECT_EQ(Time::frameCount(), 120);
    // At half speed one game second takes two real ones, so 120 more frames bring the count to
    // 240.
    Time::setTimeScale(0.5f);
    driver.runFor(1);
    EXPECT_EQ(Time::frameCount(), 240);
}

TEST(HeadlessDriver, RunForRefusesWhileGameTimeStandsStill) {
    HeadlessDriver driver;
    Time::setTimeScale(0);
    // With a scale of zero no number of frames would add up to the second asked for.
    EXPECT_THROW(driver.runFor(1), engine::InvalidOperationError);
}

TEST(HeadlessDriver, RunUntilStopsAtTheConditionOrGivesUp) {
    HeadlessDriver driver;
    EXPECT_TRUE(driver.runUntil([] { return Time::frameCount() == 7; }));
    EXPECT_EQ(Time::frameCount(), 7);
    // The second argument limits the frames: five more pass after the seventh, giving 12.
    EXPECT_FALSE(driver.runUntil([] { return false; }, 5));
    EXPECT_EQ(Time::frameCount(), 12);
}

}  // namespace
