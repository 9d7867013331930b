/*
 * Opens real windows and checks that they show the same pictures as the offscreen renderer, that
 * frames can be read back when kept, and that full screen and quitting work. The comparing tests
 * draw the scene offscreen first, let that driver go, then build the scene again for a window and
 * compare the two captures. A window's frames must be kept, by request or by a screenshot
 * recorder, for the capture to hold the picture. Without a display each test is skipped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/backend/sdl/ScreenshotRecorder.h"
#include "engine/backend/sdl/WindowDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/render/SpriteRenderer.h"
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
            // Skipping leaves SetUp at once and the test body doesn't run. TearDown still does,
            // which is fine because the saved size is read when the fixture is made.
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

// The driver lives only inside this function, so it is gone before the caller makes its window.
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
    // Has to come before the frames that are to be captured; otherwise the capture holds only
    // blank pixels.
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

// Overlapping sprites whose pictures alternate between small ones, one large one and one
// filtered to the nearest pixel, in rising order, under a camera of size 5 (72 pixels a unit).
struct Staircase {
    std::unique_ptr<Texture> red = Texture::create(8, 8, {1, 0, 0, 1});
    std::unique_ptr<Texture> green = Texture::create(8, 8, {0, 1, 0, 1});
    std::unique_ptr<Texture> large = Texture::create(300, 300, {0, 0, 1, 1});
    std::unique_ptr<Texture> point = Texture::create(4, 4, {1, 1, 0, 1});
    // Held by pointer, so a sprite stays at its address when the vector grows and the renderers'
    // references remain good.
    std::vector<std::unique_ptr<Sprite>> sprites;

    Staircase() { point->setFilterMode(FilterMode::Point); }

    // Kept apart from the constructor so that the textures can be made before the driver and
    // outlive it, while the scene objects are made once the driver exists.
    void build() {
        SceneObject& camera = SceneObject::create("Main Camera");
        camera.setTag(Camera::kMainCameraTag);
        camera.transform().setPosition({0, 0, -10});
        camera.addComponent<Camera>();
        Texture* order[] = {red.get(),   green.get(), large.get(), red.get(),  point.get(),
                            green.get(), red.get(),   large.get(), green.get()};
        for (int i = 0; i < 9; ++i) {
            Texture& t = *order[i];
            // Half the picture's width as pixels per unit makes every sprite 2 units wide,
            // whatever its picture: 8 / 4 = 2 and 300 / 150 = 2.
            sprites.push_back(Sprite::create(
                t, {0, 0, static_cast<float>(t.width()), static_cast<float>(t.height())},
                {0.5f, 0.5f}, static_cast<float>(t.width()) / 2));
            SceneObject& o = SceneObject::create("step");
            o.transform().setPosition({-4 + i * 0.8f, -2 + i * 0.4f, 0});
            // Steps 1, 4 and 7 are turned by 30 degrees, so turned and straight sprites overlap.
            o.transform().setLocalEulerAngles({0, 0, i % 3 == 1 ? 30.0f : 0.0f});
            auto& r = o.addComponent<SpriteRenderer>();
            r.setSprite(*sprites.back());
            r.setSortingOrder(i);
        }
    }
};

// The offscreen renderer's picture of a scene that `Scene::build` makes.
template <class Scene>
Bitmap drawnOffscreen() {
    // Declared before the driver, so the scene's textures and sprites are destroyed after it.
    Scene scene;
    HeadlessDriver headless;
    OffscreenRenderer& offscreen = OffscreenRenderer::attach(headless.runtime(), 1280, 720);
    scene.build();
    headless.step();
    return offscreen.capture();
}

TEST_F(WindowOnDisplay, SpritesFromManyPicturesKeepTheirDrawingOrder) {
    const Bitmap expected = drawnOffscreen<Staircase>();

    Staircase windowScene;
    WindowDriver driver;
    driver.window().keepFrames();
    windowScene.build();
    ASSERT_TRUE(driver.step());
    const Bitmap shown = driver.window().capture();
    // Stricter than for the sample scene: 0.2 percent of 921,600 pixels is about 1,843.
    EXPECT_LT(vesk::test::differingShare(shown, expected, 40), 0.002);
    // Where the third step overlaps the second, the third is on top.
    EXPECT_EQ(shown.pixel(440, 460), (Color32{0, 0, 255, 255}));

    // A picture that changes is drawn as it is now.
    windowScene.red->setPixels(Bitmap(8, 8, {255, 255, 255, 255}));
    ASSERT_TRUE(driver.step());
    // World (-4.86, -2.78) lies in the first step alone, whose picture was red in the frame
    // before.
    EXPECT_EQ(driver.window().capture().pixel(290, 560), (Color32{255, 255, 255, 255}));
}

// 1,000 overlapping sprites on a grid of 40 columns 0.4 units apart, each 0.6 units wide, red,
// green and blue in turn, each drawn over the one before and the row below.
struct Crowd {
    std::unique_ptr<Texture> pictures[3] = {Texture::create(8, 8, {1, 0, 0, 1}),
                                            Texture::create(8, 8, {0, 1, 0, 1}),
                                            Texture::create(8, 8, {0, 0, 1, 1})};
    std::vector<std::unique_ptr<Sprite>> sprites;

    void build() {
        SceneObject& camera = SceneObject::create("Main Camera");
        camera.setTag(Camera::kMainCameraTag);
        camera.transform().setPosition({0, 0, -10});
        camera.addComponent<Camera>();
        for (auto& picture : pictures) {
            // 8 pixels at 8 / 0.6 pixels per unit make 0.6 units, wider than the 0.4 between
            // columns, so neighbours overlap by 0.2.
            sprites.push_back(Sprite::create(*picture, {0, 0, 8, 8}, {0.5f, 0.5f}, 8 / 0.6f));
        }
        for (int i = 0; i < 1000; ++i) {
            SceneObject& o = SceneObject::create("one");
            // i / 40 is a whole-number division that gives the row: sprite 249 is in column 9, row
            // 6, at (-4.4, -2.6).
            o.transform().setPosition({-8 + (i % 40) * 0.4f, -5 + (i / 40) * 0.4f, 0});
            auto& r = o.addComponent<SpriteRenderer>();
            r.setSprite(*sprites[i % 3]);
            r.setSortingOrder(i);
        }
    }
};

TEST_F(WindowOnDisplay, ManySpritesKeepTheirDrawingOrder) {
    const Bitmap expected = drawnOffscreen<Crowd>();

    Crowd windowScene;
    WindowDriver driver;
    driver.window().keepFrames();
    windowScene.build();
    ASSERT_TRUE(driver.step());
    const Bitmap shown = driver.window().capture();
    EXPECT_LT(vesk::test::differingShare(shown, expected, 40), 0.01);
    // Where the frame is handed on in two parts: the middle of sprite 249 (red) shows, and
    // sprite 250 (green) covers its right side.
    EXPECT_EQ(shown.pixel(323, 547), (Color32{255, 0, 0, 255}));
    // Sprite 249 is centred on x = 640 - 4.4 x 72 = 323.2 and sprite 250 on 352, with its left
    // edge at 330.4, so 323 misses the green and 337 hits it. The next row ends at y = 540 and
    // doesn't reach 547.
    EXPECT_EQ(shown.pixel(337, 547), (Color32{0, 255, 0, 255}));
}

// A large opaque picture over a red one: at full opacity it hides it, half see-through it mixes.
TEST_F(WindowOnDisplay, OpaquePicturesBlendWhenSeeThrough) {
    const std::unique_ptr<Texture> red = Texture::create(8, 8, {1, 0, 0, 1});
    const std::unique_ptr<Texture> blue = Texture::create(300, 300, {0, 0, 1, 1});
    WindowDriver driver;
    driver.window().keepFrames();
    SceneObject& camera = SceneObject::create("Main Camera");
    camera.setTag(Camera::kMainCameraTag);
    camera.transform().setPosition({0, 0, -10});
    camera.addComponent<Camera>();
    const auto under = Sprite::create(*red, {0, 0, 8, 8}, {0.5f, 0.5f}, 1);
    // The blue picture is 300 / 100 = 3 units wide and the red one 8 units, so both cover the
    // middle of the screen at (640, 360).
    const auto over = Sprite::create(*blue, {0, 0, 300, 300}, {0.5f, 0.5f}, 100);
    SceneObject::create("under").addComponent<SpriteRenderer>().setSprite(*under);
    auto& top = SceneObject::create("over").addComponent<SpriteRenderer>();
    top.setSprite(*over);
    top.setSortingOrder(1);
    ASSERT_TRUE(driver.step());
    EXPECT_EQ(driver.window().capture().pixel(640, 360), (Color32{0, 0, 255, 255}));
    // Only the tint changes, not the texture, so the renderer has to decide about blending from
    // the colour too. Half of 255 is 127.5 in red and in blue.
    top.setColor({1, 1, 1, 0.5f});
    ASSERT_TRUE(driver.step());
    const Color32 mixed = driver.window().capture().pixel(640, 360);
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_NEAR(mixed.b, 128, 2);
}

TEST_F(WindowOnDisplay, RecordingScreenshotsKeepsTheFrames) {
    const Bitmap offscreen = offscreenSample();
    WindowDriver driver;
    vesk::test::TempDir dir;
    // keepFrames is not called here; adding the recorder has to be enough for the capture below to
    // work.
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
    // The scene was drawn, yet the capture holds only default pixels, because nothing asked for
    // frames to be kept.
    EXPECT_TRUE(std::all_of(shown.pixels().begin(), shown.pixels().end(),
                            [](Color32 p) { return p == Color32{}; }));
}

TEST_F(WindowOnDisplay, FullScreenTogglesAndComesBack) {
    WindowDriver driver;
    driver.window().toggleFullScreen();
    EXPECT_TRUE(driver.window().fullScreen());
    driver.window().toggleFullScreen();
    EXPECT_FALSE(driver.window().fullScreen());
    // The window must still be able to draw a frame after going to full screen and back.
    EXPECT_TRUE(driver.step());
}

TEST_F(WindowOnDisplay, QuitEndsTheLoop) {
    WindowDriver driver;
    driver.runtime().quit();
    // step() returns false once quitting has been asked for, which is how a loop around it knows
    // to stop.
    EXPECT_FALSE(driver.step());
}

}  // namespace
}  // namespace engine
