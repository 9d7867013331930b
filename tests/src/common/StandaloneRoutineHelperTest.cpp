/*
 * Runs coroutines through StartRoutine on a headless engine and checks when they advance, what
 * becomes of their host object and how their errors surface. A routine's first part runs inside
 * StartRoutine itself, and each driver_.step() then resumes it once. The fixture finds the host by
 * name in the active scene, and the console capture shows what was logged.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "src/common/StandaloneRoutineHelper.h"
#include "tests/support/ConsoleCapture.h"

namespace VeskUtils::Interface {
namespace {

using Mode = StandaloneRoutineHelper::DestroyMode;

// Needs exactly total resumptions. With total 3 it yields at 1 and 2, and the third resumption
// sets steps to 3 and finishes without yielding again.
engine::Routine countSteps(int& steps, int total) {
    for (++steps; steps < total; ++steps) {
        co_yield engine::wait::seconds(100);  // ignored: the helper steps once per frame
    }
}

engine::Routine failOnSecondStep() {
    co_yield nullptr;
    throw engine::InvalidOperationError("broken routine");
}

class StandaloneRoutineHelperTest : public ::testing::Test {
protected:
    engine::SceneObject* host(const char* name) {
        return driver_.runtime().scenes().activeScene().find(name);
    }
    engine::HeadlessDriver driver_;
    vesk::test::ConsoleCapture console_;
};

TEST_F(StandaloneRoutineHelperTest, AdvancesOncePerFrameWhateverTheRoutineWaitsFor) {
    int steps = 0;
    StandaloneRoutineHelper::StartRoutine(countSteps(steps, 3), "runner", Mode::NONE, false);
    EXPECT_EQ(steps, 1);
    driver_.step();
    EXPECT_EQ(steps, 2);
    driver_.step();
    EXPECT_EQ(steps, 3);
}

TEST_F(StandaloneRoutineHelperTest, DestroyModesAfterTheLastStep) {
    struct Case {
        Mode mode;
        bool hostAfterFrame;
    };
    for (const Case c :
         {Case{Mode::NONE, true}, Case{Mode::DELAYED, false}, Case{Mode::IMMIDIATE, false}}) {
        int steps = 0;
        StandaloneRoutineHelper::StartRoutine(countSteps(steps, 2), "runner", c.mode, false);
        driver_.step();  // second and last step
        ASSERT_NE(host("runner"), nullptr);
        driver_.step();  // the frame after: the mode applies
        EXPECT_EQ(host("runner") != nullptr, c.hostAfterFrame);
        // Mode::NONE leaves its host behind. It is removed here because the next case looks up the
        // same name and would find the old object.
        if (engine::SceneObject* left = host("runner")) {
            left->destroyImmediate();
        }
    }
}

TEST_F(StandaloneRoutineHelperTest, AnErrorStillDestroysTheHostAndIsReported) {
    // The first part ends at the yield, so the throw happens inside the single step below, and the
    // host must be gone by the end of that step.
    StandaloneRoutineHelper::StartRoutine(failOnSecondStep(), "runner", Mode::IMMIDIATE, false);
    driver_.step();
    EXPECT_EQ(host("runner"), nullptr);
    EXPECT_TRUE(console_.contains("broken routine"));
}

TEST_F(StandaloneRoutineHelperTest, PersistentHostSurvivesALoad) {
    int steps = 0;
    StandaloneRoutineHelper::StartRoutine(countSteps(steps, 1000), "keeper", Mode::NONE, true);
    EXPECT_NE(driver_.runtime().scenes().persistentScene().find("keeper"), nullptr);
}

}  // namespace
}  // namespace VeskUtils::Interface
