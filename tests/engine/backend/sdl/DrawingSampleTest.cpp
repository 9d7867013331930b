/*
 * Draws the sample scene headlessly into a bitmap and checks single pixels and pixel counts
 * against what the scene should show. The fixture captures one frame before each test, and the
 * tests read it through two helpers, one taking screen points and one world points. A test that
 * changes the scene has to step the driver and capture again, because the stored picture doesn't
 * follow the scene.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/text/RegisterTextComponents.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/Slider.h"
#include "tests/engine/backend/sdl/SampleShot.h"

namespace engine {
namespace {

// The drawing sample scene, drawn offscreen at 1280 x 720: 72 pixels per world unit, the world
// origin in the middle of the picture.
class DrawingSample : public ::testing::Test {
protected:
    // Component types are registered before the scene is loaded, and the renderer is attached
    // before the step, so that the capture holds a drawn frame.
    void SetUp() override {
        registerRenderComponents();
        registerTextComponents();
        registerUiComponents();
        offscreen_ = &OffscreenRenderer::attach(driver_.runtime(), 1280, 720);
        driver_.loadScene(vesk::test::kSampleScene);
        driver_.step();
        image_ = offscreen_->capture();
    }
    // The screen size is shared by the whole process, so the earlier size is put back for later
    // tests.
    void TearDown() override { Screen::setSize(savedWidth_, savedHeight_); }

    // Screen y counts up from the bottom while bitmap rows count down from the top: y = 80 reads
    // row 720 - 1 - 80 = 639. Fractions are cut off.
    Color32 atScreen(float x, float y) const {
        return image_.pixel(static_cast<int>(x), image_.height() - 1 - static_cast<int>(y));
    }
    // Needs a main camera, so the scene must be loaded. World (-2, 1.2) lands at x = 640 - 144 =
    // 496 and y = 360 + 86.4 = 446.4, which reads column 496, row 273.
    Color32 atWorld(float x, float y) const {
        const Vector3 s = Camera::main()->worldToScreenPoint({x, y, 0});
        return image_.pixel(static_cast<int>(s.x), image_.height() - 1 - static_cast<int>(s.y));
    }

    // Members are built in this order: the content folder is set before the driver exists, and the
    // screen size is saved before SetUp attaches the renderer.
    vesk::test::RepositoryContent content_;
    int savedWidth_ = Screen::width();
    int savedHeight_ = Screen::height();
    HeadlessDriver driver_;
    OffscreenRenderer* offscreen_ = nullptr;
    Bitmap image_;
};

// Allows 6 steps of difference in each colour channel; alpha is not compared.
void expectNear(Color32 seen, Color32 expected) {
    EXPECT_NEAR(seen.r, expected.r, 6);
    EXPECT_NEAR(seen.g, expected.g, 6);
    EXPECT_NEAR(seen.b, expected.b, 6);
}

constexpr Color32 kRed{229, 57, 53, 255};
constexpr Color32 kYellow{253, 216, 53, 255};
constexpr Color32 kBlue{30, 99, 214, 255};
constexpr Color32 kGreen{67, 160, 71, 255};
constexpr Color32 kOrange{251, 140, 0, 255};
constexpr Color32 kSlate{69, 90, 100, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

TEST_F(DrawingSample, RightSpriteIsOnTopWhereTheyOverlap) {
    SCOPED_TRACE("square alone");
    expectNear(atWorld(-2.0f, 1.2f), kRed);
    SCOPED_TRACE("circle (foreground) over square (middleground, higher order)");
    expectNear(atWorld(-0.6f, 1.2f), kYellow);
    SCOPED_TRACE("star (foreground, order 5) over circle (foreground, order 0)");
    expectNear(atWorld(0.8f, 1.35f), kBlue);
}

TEST_F(DrawingSample, DefaultLayerStaysBehindTheBackgroundWhateverItsOrder) {
    const Color32 sky = atWorld(-5, 2.5f);
    EXPECT_FALSE(sky.r > 200 && sky.g < 60 && sky.b > 200) << "the magenta square shows";
    EXPECT_GT(sky.b, sky.r);
}

TEST_F(DrawingSample, RomanianTextIsDrawnWithItsLink) {
    int light = 0;
    // A step of 0.05 units is 3.6 pixels, so no two of the roughly 200 x 20 samples read the same
    // pixel.
    for (float x = -5; x < 5; x += 0.05f) {
        for (float y = -1.9f; y < -0.9f; y += 0.05f) {
            const Color32 p = atWorld(x, y);
            light += p.r > 220 && p.g > 220 && p.b > 220 ? 1 : 0;
        }
    }
    EXPECT_GT(light, 300) << "white letters in the text's box";

    TextMesh* text =
        driver_.runtime().scenes().activeScene().find("Greeting")->getComponent<TextMesh>();
    ASSERT_NE(text, nullptr);
    const Camera& camera = *Camera::main();
    const auto screen = [&](float x, float y) {
        const Vector3 s = camera.worldToScreenPoint({x, y, 0});
        return Vector2{s.x, s.y};
    };
    EXPECT_EQ(text->linkAt(screen(1.1f, -1.69f), camera), "SUPPORT_LINK_ID");
    EXPECT_EQ(text->linkAt(screen(-1.1f, -1.69f), camera), std::nullopt);
}

// The volume slider spans x = 840..1240 and y = 60..100 on the screen; its handle area runs from
// 855 to 1225, so the value 0.75 puts the handle's centre at x = 1132.5.
TEST_F(DrawingSample, TheSliderHandleStandsWhereItsValuePutsIt) {
    SCOPED_TRACE("handle, above the bar");
    expectNear(atScreen(1132, 105), kWhite);
    SCOPED_TRACE("handle on the bar");
    expectNear(atScreen(1132, 80), kWhite);
    SCOPED_TRACE("fill up to the handle");
    expectNear(atScreen(1000, 80), kOrange);
    SCOPED_TRACE("bar beyond the handle");
    expectNear(atScreen(1190, 80), kSlate);
    SCOPED_TRACE("no handle at a quarter");
    expectNear(atScreen(947, 80), kOrange);
}

TEST_F(DrawingSample, TheButtonIsDrawnWithItsLabel) {
    expectNear(atScreen(50, 50), kGreen);
    int light = 0;
    for (int x = 40; x < 280; ++x) {
        for (int y = 40; y < 120; ++y) {
            const Color32 p = atScreen(static_cast<float>(x), static_cast<float>(y));
            light += p.r > 220 && p.g > 220 && p.b > 220 ? 1 : 0;
        }
    }
    EXPECT_GT(light, 200) << "white letters on the button";
}

TEST_F(DrawingSample, DraggingTheHandleMovesItInThePicture) {
    // The handle area is 370 pixels wide, so a drag of 1132 - 947 = 185 pixels to the left takes
    // off 185 / 370 = 0.5 and brings the value from 0.75 to 0.25.
    driver_.input().next().drag({1132, 80}, {947, 80}, 5);
    driver_.step(6);
    image_ = offscreen_->capture();
    const auto* slider =
        driver_.runtime().scenes().activeScene().find("Controls/Volume")->getComponent<Slider>();
    EXPECT_NEAR(slider->value(), 0.25f, 0.01f);
    expectNear(atScreen(947, 105), kWhite);
    expectNear(atScreen(1132, 80), kSlate);
}

}  // namespace
}  // namespace engine
