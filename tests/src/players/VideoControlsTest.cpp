#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "src/navigation/MovieConfig.h"
#include "tests/src/players/PlayerFixture.h"

namespace VeskUtils::Video::test {
namespace {

// The scene's control bar slides between y = 16 and y = -150 on the canvas, the back button
// between x = -7.8 and x = -10.5 in the world; a full slide takes 0.5 s.
constexpr float kBarShown = 16;
constexpr float kBarHidden = -150;
constexpr float kBackShown = -7.8f;
constexpr float kBackHidden = -10.5f;
// What one frame of sliding moves the bar, with room for the frame a slide waits to begin.
constexpr float kBarFrameSlack = (kBarShown - kBarHidden) / 0.5f * (2.5f / 60);

class VideoControlsTest : public PlayerTest {
protected:
    void SetUp() override {
        package("lesson.mp4", kLongClip);
        MovieConfig::Create("lesson.mp4", "Next", "Previous", true, false, true, false, false,
                            MovieType::NORMAL, false);
        // The video ends long before the controls hide; the scene stays.
        openPlayerRecording();
        started_ = now();
    }
    double now() { return driver().runtime().time().time; }
    void runUntil(double sinceStart) { driver().runFor(started_ + sinceStart - now()); }
    float bar() {
        return find("Screen/ControlBar")
            ->getComponent<engine::RectTransform>()
            ->anchoredPosition()
            .y;
    }
    float back() { return find("BackButton")->transform().position().x; }

    double started_ = 0;
};

TEST_F(VideoControlsTest, SlideOutAfterFourSecondsWithoutInputAndBackAtTheNextMove) {
    runUntil(3.95);
    EXPECT_FLOAT_EQ(bar(), kBarShown);
    EXPECT_FLOAT_EQ(back(), kBackShown);
    runUntil(4.0 + 0.25);
    EXPECT_NEAR(bar(), (kBarShown + kBarHidden) / 2, kBarFrameSlack);
    runUntil(4.0 + 0.5 + 3.0 / 60);
    EXPECT_FLOAT_EQ(bar(), kBarHidden);
    EXPECT_FLOAT_EQ(back(), kBackHidden);

    runUntil(6.0);
    EXPECT_FLOAT_EQ(bar(), kBarHidden);
    driver().input().next().move({300, 200});
    driver().runFor(0.5 + 3.0 / 60);
    EXPECT_FLOAT_EQ(bar(), kBarShown);
    EXPECT_FLOAT_EQ(back(), kBackShown);
    // The move counts as input: four more seconds before they go again.
    driver().runFor(3.3);
    EXPECT_FLOAT_EQ(bar(), kBarShown);
}

TEST_F(VideoControlsTest, ComingBackFromHalfWayTakesHalfTheTime) {
    runUntil(4.0 + 0.25);
    const float halfWay = bar();
    ASSERT_LT(halfWay, kBarShown - 40);
    ASSERT_GT(halfWay, kBarHidden + 40);
    driver().input().next().move({300, 200});
    const double moved = now();
    driver().runUntil([&] { return bar() == kBarShown; }, 120);
    const double share = (kBarShown - halfWay) / (kBarShown - kBarHidden) * 0.5;
    EXPECT_NEAR(now() - moved, share, 3.0 / 60);
}

TEST_F(VideoControlsTest, AHeldButtonKeepsThemShown) {
    driver().input().next().press({300, 200});
    driver().runFor(6);
    EXPECT_FLOAT_EQ(bar(), kBarShown);
    driver().input().next().release({300, 200});
    driver().runFor(4.0 + 0.5 + 3.0 / 60);
    EXPECT_FLOAT_EQ(bar(), kBarHidden);
}

}  // namespace
}  // namespace VeskUtils::Video::test
