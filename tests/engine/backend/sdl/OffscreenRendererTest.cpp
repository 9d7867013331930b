/*
 * Builds small scenes in code, draws them offscreen and compares exact or nearly exact pixels,
 * covering sprite size, order, blending, letterboxing, mirroring, a greyscale effect and saved
 * screenshots. The fixture sets up the renderer, a camera with a blue background and a white
 * square sprite that tests tint and place. A test adds its objects, steps the driver to draw, then
 * reads pixels. The last test needs no fixture: it draws one busy scene with different band counts
 * and compares the pictures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

// A headless run drawing into a 320 x 180 image through a camera of size 5 at (0, 0, -10): 18
// pixels per world unit, the world origin at pixel (160, 90) from the lower-left corner.
class Offscreen : public ::testing::Test {
protected:
    // The blue background tells the camera's area apart from the black outside it. The square's
    // picture is white so that a renderer's colour comes out unchanged as its tint.
    void SetUp() override {
        offscreen_ = &OffscreenRenderer::attach(driver_.runtime(), 320, 180);
        SceneObject& o = SceneObject::create("Main Camera");
        o.setTag(Camera::kMainCameraTag);
        o.transform().setPosition({0, 0, -10});
        camera_ = &o.addComponent<Camera>();
        camera_->setBackgroundColor({0, 0, 1, 1});
        white_ = Texture::create(100, 100, Color::white());
        square_ = Sprite::create(*white_);
    }
    void TearDown() override { Screen::setSize(savedWidth_, savedHeight_); }

    // All squares share the one sprite, so a test that needs another picture replaces it through
    // the returned renderer.
    SpriteRenderer& addSquare(const char* name, Vector3 at, Color color, int order = 0) {
        SceneObject& o = SceneObject::create(name);
        o.transform().setPosition(at);
        auto& r = o.addComponent<SpriteRenderer>();
        r.setSprite(*square_);
        r.setColor(color);
        r.setSortingOrder(order);
        return r;
    }
    // A pixel in screen coordinates: from the lower-left corner, y up.
    Color32 at(int x, int y) {
        const Bitmap image = offscreen_->capture();
        return image.pixel(x, image.height() - 1 - y);
    }

    int savedWidth_ = Screen::width();
    int savedHeight_ = Screen::height();
    HeadlessDriver driver_;
    OffscreenRenderer* offscreen_ = nullptr;
    Camera* camera_ = nullptr;
    // The sprite is declared after its texture and is therefore destroyed before it.
    std::unique_ptr<Texture> white_;
    std::unique_ptr<Sprite> square_;
};

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

TEST_F(Offscreen, SpriteCoversItsUnitSquareOverTheBackground) {
    addSquare("red", {0, 0, 0}, {1, 0, 0, 1});
    driver_.step();
    EXPECT_EQ(at(160, 90), kRed);
    EXPECT_EQ(at(160 + 7, 90 + 7), kRed);     // inside the 18-pixel square
    // The square reaches 9 pixels from its centre, so an offset of 7 is inside and one of 11 is
    // outside.
    EXPECT_EQ(at(160 + 11, 90 + 11), kBlue);  // outside it
    EXPECT_EQ(at(2, 2), kBlue);
}

TEST_F(Offscreen, HigherOrderDrawsOnTopWhereSpritesOverlap) {
    // Green is created first, so drawing in creation order would leave red on top and fail. Its
    // centre is 0.4 x 18 = 7.2 pixels to the right, so it covers x from 158.2 to 176.2 and red
    // covers 151 to 169: x = 154 is red alone, x = 164 is both.
    addSquare("green", {0.4f, 0, 0}, {0, 1, 0, 1}, 2);
    addSquare("red", {0, 0, 0}, {1, 0, 0, 1}, 1);
    driver_.step();
    EXPECT_EQ(at(160 - 6, 90), kRed);    // only the red square
    EXPECT_EQ(at(160 + 4, 90), kGreen);  // both: green is on top
}

TEST_F(Offscreen, HalfTransparentSpriteBlendsWithWhatIsBehind) {
    addSquare("red", {0, 0, 0}, {1, 0, 0, 0.5f});
    driver_.step();
    const Color32 mixed = at(160, 90);
    // Half of the red 255 and half of the blue 255 behind it are 127.5 each; the tolerance takes
    // either rounding.
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_NEAR(mixed.b, 127, 2);
}

TEST_F(Offscreen, LetterboxBarsStayBlack) {
    // The camera gets the middle half of the height, y from 45 to 135, so 10 and 170 fall in the
    // bars and 90 shows the background.
    camera_->setRect({0, 0.25f, 1, 0.5f});
    driver_.step();
    EXPECT_EQ(at(160, 10), kBlack);
    EXPECT_EQ(at(160, 170), kBlack);
    EXPECT_EQ(at(160, 90), kBlue);
}

TEST_F(Offscreen, FlipMirrorsThePicture) {
    auto halves = Texture::create(2, 1, {1, 0, 0, 1});
    halves->setPixel(1, 0, {0, 1, 0, 1});
    // Point filtering keeps the two texels from blending into each other when they are stretched
    // to 90 pixels each.
    halves->setFilterMode(FilterMode::Point);
    auto sprite = Sprite::create(*halves, {0, 0, 2, 1}, {0.5f, 0.5f}, 0.2f);  // 10 x 5 units
    SceneObject& o = SceneObject::create("halves");
    auto& r = o.addComponent<SpriteRenderer>();
    r.setSprite(*sprite);
    driver_.step();
    // The sprite is 180 pixels wide, from x = 70 to 250, and its colours meet at 160, so 100 and
    // 220 each lie well inside one half.
    EXPECT_EQ(at(100, 90), kRed);
    EXPECT_EQ(at(220, 90), kGreen);
    r.setFlipX(true);
    driver_.step();
    EXPECT_EQ(at(100, 90), kGreen);
    EXPECT_EQ(at(220, 90), kRed);
}

TEST_F(Offscreen, GreyscaleMaterialBlendsToGreyByItsAmount) {
    Shader grey{"Test/Grey", ShaderEffect::Grayscale, "_EffectAmount", {{"_EffectAmount", 1}}};
    auto material = Material::create(grey);
    auto red = Texture::create(100, 100, {1, 0, 0, 1});
    auto redSquare = Sprite::create(*red);
    // The tint is white and the red comes from the texture, so the effect has a coloured picture
    // to work on.
    SpriteRenderer& r = addSquare("red", {0, 0, 0}, Color::white());
    r.setSprite(*redSquare);
    r.setSharedMaterial(*material);
    driver_.step();
    const Color32 full = at(160, 90);
    // Red counts for about 0.299 in the usual brightness weights, and 0.299 x 255 is 76.2, the
    // same in all three channels.
    EXPECT_NEAR(full.r, 76, 2);
    EXPECT_NEAR(full.g, 76, 2);
    EXPECT_NEAR(full.b, 76, 2);

    // Writing through material() must affect this renderer alone, so the shared material still has
    // to read 1 afterwards.
    r.material().setFloat("_EffectAmount", 0);
    driver_.step();
    EXPECT_EQ(at(160, 90), kRed);
    EXPECT_EQ(material->getFloat("_EffectAmount"), 1) << "the shared material is unchanged";
}

TEST_F(Offscreen, ScreenshotIsAPngOfTheFrame) {
    addSquare("red", {0, 0, 0}, {1, 0, 0, 1});
    driver_.step();
    vesk::test::TempDir dir;
    ASSERT_TRUE(offscreen_->saveScreenshot(dir / "shot.png"));
    const auto bytes = readFile(dir / "shot.png");
    ASSERT_TRUE(bytes);
    const auto decoded = decodeImage(*bytes);
    ASSERT_TRUE(decoded);
    // No step lies between saving and capturing, so both hold the same frame, and PNG loses
    // nothing, so the pixels can be compared exactly.
    const Bitmap drawn = offscreen_->capture();
    ASSERT_EQ(decoded->width(), 320);
    ASSERT_EQ(decoded->height(), 180);
    // This form of std::equal takes the second range to be as long as the first, which the two
    // size checks above guarantee.
    EXPECT_TRUE(
        std::equal(drawn.pixels().begin(), drawn.pixels().end(), decoded->pixels().begin()));
}

// A picture cut into bands is the picture drawn whole, to the byte: stretched, turned, mirrored,
// sheared and half-transparent sprites crossing the bands' edges, under a letterboxed camera.
Bitmap drawnInBands(int bands) {
    // There is no fixture here to restore the screen size, so the function saves it before
    // attaching the renderer and puts it back before returning.
    const int savedWidth = Screen::width();
    const int savedHeight = Screen::height();
    HeadlessDriver driver;
    OffscreenRenderer& offscreen = OffscreenRenderer::attach(driver.runtime(), 640, 360, bands);
    SceneObject& camera = SceneObject::create("Main Camera");
    camera.setTag(Camera::kMainCameraTag);
    camera.transform().setPosition({0, 0, -10});
    camera.addComponent<Camera>().setRect({0, 0.1f, 1, 0.8f});
    auto pattern = Texture::create(37, 23);
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 37; ++x) {
            // Neighbouring texels differ in colour and opacity, so a shift of one texel would
            // show. Alpha runs through 0.4, 0.7 and 1 by column; at x = 5, y = 4 blue is 9 % 5 / 4
            // = 1 and alpha is 0.4 + 2 x 0.3 = 1.
            pattern->setPixel(x, y,
                              {x / 36.0f, y / 22.0f, (x + y) % 5 / 4.0f, 0.4f + x % 3 * 0.3f});
        }
    }
    // At 10 pixels per unit the sprite is 3.7 x 2.3 units before scaling; the first one placed
    // grows to about 11.5 x 6.7 units.
    auto sprite = Sprite::create(*pattern, {0, 0, 37, 23}, {0.5f, 0.5f}, 10);
    struct Placed {
        Vector3 at;
        Vector3 scale;
        float degrees;
        bool flip;
    };
    const Placed placed[] = {{{0, 0, 0}, {3.1f, 2.9f, 1}, 0, false},
                             {{-3, 0.3f, 0}, {1.3f, 1.7f, 1}, 0, true},
                             {{2, -0.7f, 0}, {1.1f, 0.9f, 1}, 33, false},
                             {{-1, -2.3f, 0}, {2.2f, 1.2f, 1}, 71, true},
                             {{4.5f, 2.5f, 0}, {0.7f, 3.3f, 1}, 12, false}};
    for (const Placed& p : placed) {
        SceneObject& o = SceneObject::create("sprite");
        o.transform().setPosition(p.at);
        o.transform().setLocalScale(p.scale);
        o.transform().setLocalEulerAngles({0, 0, p.degrees});
        auto& r = o.addComponent<SpriteRenderer>();
        r.setSprite(*sprite);
        r.setFlipX(p.flip);
    }
    SceneObject& parent = SceneObject::create("turned parent");
    parent.transform().setLocalEulerAngles({0, 0, 40});
    SceneObject& sheared = SceneObject::create("sheared");
    sheared.transform().setParent(&parent.transform());
    sheared.transform().setLocalScale({2.5f, 0.8f, 1});
    sheared.transform().setLocalEulerAngles({0, 0, 25});
    sheared.addComponent<SpriteRenderer>().setSprite(*sprite);
    driver.step();
    Bitmap image = offscreen.capture();
    Screen::setSize(savedWidth, savedHeight);
    return image;
}

TEST(OffscreenBands, DrawTheSamePixelsAsOneRenderer) {
    const Bitmap whole = drawnInBands(1);
    for (int bands : {2, 5}) {
        // Each call builds the scene again with its own driver, so only the band count differs
        // between the pictures.
        const Bitmap cut = drawnInBands(bands);
        // Both ends of both ranges are given, so pictures with different pixel counts fail instead
        // of being read past the end.
        EXPECT_TRUE(std::equal(whole.pixels().begin(), whole.pixels().end(), cut.pixels().begin(),
                               cut.pixels().end()))
            << bands << " bands";
    }
}

}  // namespace
}  // namespace engine
