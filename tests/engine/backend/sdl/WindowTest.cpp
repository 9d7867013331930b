#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/backend/sdl/ScreenshotRecorder.h"
#include "engine/backend/sdl/WindowDriver.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/text/RegisterTextComponents.h"
#include "engine/ui/RegisterUiComponents.h"
#include "tests/engine/backend/sdl/SampleShot.h"
#include "tests/support/SourceDir.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

// Needs a display; the test suite runs these once more under Xvfb.
class WindowOnDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) {
            GTEST_SKIP() << "no display";
        }
        Paths::setContent(vesk::test::sourceDir() / "content");
        registerRenderComponents();
        registerTextComponents();
        registerUiComponents();
    }
    void TearDown() override { Screen::setSize(savedWidth_, savedHeight_); }

    int savedWidth_ = Screen::width();
    int savedHeight_ = Screen::height();
};

Bitmap offscreenSample() {
    HeadlessDriver driver;
    OffscreenRenderer& offscreen = OffscreenRenderer::attach(driver.runtime(), 1280, 720);
    driver.loadScene(vesk::test::kSampleScene);
    driver.step();
    return offscreen.capture();
}

TEST_F(WindowOnDisplay, OpensAt1280x720AndDrawsWhatTheOffscreenRendererDraws) {
    const Bitmap offscreen = offscreenSample();
    WindowDriver driver;
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    driver.window().keepFrames();
    driver.runtime().scenes().loadScene(vesk::test::kSampleScene);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(driver.step());
    }
    const Bitmap shown = driver.window().capture();
    ASSERT_EQ(shown.width(), 1280);
    ASSERT_EQ(shown.height(), 720);
    // Edges may be smoothed differently by the display's renderer; the picture is the same.
    EXPECT_LT(vesk::test::differingShare(shown, offscreen, 40), 0.01);
}

TEST_F(WindowOnDisplay, RecordingScreenshotsKeepsTheFrames) {
    const Bitmap offscreen = offscreenSample();
    WindowDriver driver;
    vesk::test::TempDir dir;
    driver.runtime().addSystem(std::make_unique<ScreenshotRecorder>(dir.path(), 60));
    driver.runtime().scenes().loadScene(vesk::test::kSampleScene);
    ASSERT_TRUE(driver.step());  // loads the scene
    ASSERT_TRUE(driver.step());
    EXPECT_LT(vesk::test::differingShare(driver.window().capture(), offscreen, 40), 0.01);
}

TEST_F(WindowOnDisplay, FramesNotKeptCannotBeReadBack) {
    WindowDriver driver;
    driver.runtime().scenes().loadScene(vesk::test::kSampleScene);
    ASSERT_TRUE(driver.step());
    const Bitmap shown = driver.window().capture();
    EXPECT_TRUE(std::all_of(shown.pixels().begin(), shown.pixels().end(),
                            [](Color32 p) { return p == Color32{}; }));
}

TEST_F(WindowOnDisplay, FullScreenTogglesAndComesBack) {
    WindowDriver driver;
    driver.window().toggleFullScreen();
    EXPECT_TRUE(driver.window().fullScreen());
    driver.window().toggleFullScreen();
    EXPECT_FALSE(driver.window().fullScreen());
    EXPECT_TRUE(driver.step());
}

TEST_F(WindowOnDisplay, QuitEndsTheLoop) {
    WindowDriver driver;
    driver.runtime().quit();
    EXPECT_FALSE(driver.step());
}

}  // namespace
}  // namespace engine
