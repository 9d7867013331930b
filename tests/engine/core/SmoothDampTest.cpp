/*
 * Checks engine::smoothDamp as a step function that keeps no state between these calls: the caller
 * holds position and velocity and hands both back at the next step. The tests run it toward a
 * fixed target, compare two smoothing times, take one huge step, move a vector and pass smoothing
 * times that are refused.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/SmoothDamp.h"

namespace {

// 60 steps a second for `seconds`, from 0 toward 10.
float after(float seconds, float smoothTime, float& velocity) {
    float position = 0;
    // The count is cut to a whole number: 0.5 seconds gives 30 steps.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        position = engine::smoothDamp(position, 10, velocity, smoothTime, 1.0f / 60);
    }
    return position;
}

TEST(SmoothDamp, ApproachesTheTargetWithoutEverPassingIt) {
    float velocity = 0;
    float position = 0;
    float previous = 0;
    // 600 steps are 10 seconds, more than twelve smoothing times, so the value has settled by the
    // end.
    for (int i = 0; i < 600; ++i) {
        position = engine::smoothDamp(position, 10, velocity, 0.8f, 1.0f / 60);
        ASSERT_GE(position, previous);
        ASSERT_LE(position, 10);
        previous = position;
    }
    EXPECT_NEAR(position, 10, 1e-3);
}

TEST(SmoothDamp, ASmallerSmoothingTimeArrivesSooner) {
    float slowVelocity = 0;
    float quickVelocity = 0;
    const float slow = after(0.5f, 0.8f, slowVelocity);
    const float quick = after(0.5f, 0.2f, quickVelocity);
    EXPECT_GT(quick, slow);
    // Half a second is two and a half smoothing times of 0.2, enough to cover nine tenths of the
    // way.
    EXPECT_GT(quick, 9);
}

TEST(SmoothDamp, AVeryLongStepEndsAtTheTarget) {
    float velocity = 0;
    EXPECT_NEAR(engine::smoothDamp(0, 10, velocity, 0.1f, 100), 10, 1e-3);
}

TEST(SmoothDamp, EachAxisMovesOnItsOwn) {
    engine::Vector3 velocity;
    const engine::Vector3 moved =
        engine::smoothDamp({0, 5, 2}, {4, 5, -2}, velocity, 0.5f, 1.0f / 60);
    EXPECT_GT(moved.x, 0);
    // y starts on its target at rest, so it must stay there while x rises and z falls.
    EXPECT_FLOAT_EQ(moved.y, 5);
    EXPECT_LT(moved.z, 2);
}

TEST(SmoothDamp, ANonPositiveSmoothingTimeIsRefused) {
    float velocity = 0;
    for (const float smoothTime : {0.0f, -1.0f}) {
        EXPECT_THROW(engine::smoothDamp(0, 1, velocity, smoothTime, 0.1f),
                     engine::ArgumentOutOfRangeError);
    }
}

}  // namespace
