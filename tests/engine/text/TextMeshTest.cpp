/*
 * Draws text meshes into an offscreen image and checks what can be seen or measured: pixels,
 * bounds, line counts and the link under a point. The fixture sets up the content folder, a
 * renderer of 640 by 360 pixels and a main camera on a blue background. Tests add a text, step the
 * driver one frame and only then read bounds or pixels. World positions pass through the camera to
 * find the matching pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/TextMesh.h"
#include "tests/support/SourceDir.h"

namespace engine {
namespace {

class Text : public ::testing::Test {
protected:
    void SetUp() override {
        Paths::setContent(vesk::test::sourceDir() / "content");
        offscreen_ = &OffscreenRenderer::attach(driver_.runtime(), 640, 360);
        SceneObject& o = SceneObject::create("Main Camera");
        o.setTag(Camera::kMainCameraTag);
        o.transform().setPosition({0, 0, -10});
        camera_ = &o.addComponent<Camera>();
        // Pure blue has no red or green, so white letters can be told from it by those channels
        // and a black rim by its lack of blue.
        camera_->setBackgroundColor({0, 0, 1, 1});
    }
    void TearDown() override { Screen::setSize(savedWidth_, savedHeight_); }

    TextMesh& addText(const std::string& text, float fontSize = 10, Vector2 box = {10, 4}) {
        auto& t = SceneObject::create("Text").addComponent<TextMesh>();
        t.setText(text);
        t.setFontSize(fontSize);
        t.setSize(box);
        return t;
    }
    Vector2 screenOf(Vector2 world) const {
        const Vector3 s = camera_->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Counts the pixels of the last frame inside a world rectangle that match a predicate.
    template <class Pred>
    int countIn(Rect world, Pred pred) {
        // The capture shows the last stepped frame, so a change to a text needs a step before it
        // can be counted.
        const Bitmap image = offscreen_->capture();
        const Vector2 a = screenOf({world.x, world.y});
        const Vector2 b = screenOf({world.xMax(), world.yMax()});
        int count = 0;
        // The rectangle is clamped to the image, so a part that lies outside the screen adds
        // nothing instead of reading past the edge.
        for (int y = std::max(0, static_cast<int>(a.y)); y < std::min(360, static_cast<int>(b.y));
             ++y) {
            for (int x = std::max(0, static_cast<int>(a.x));
                 x < std::min(640, static_cast<int>(b.x)); ++x) {
                // Screen y grows upwards while image rows run from the top, so screen row 0 is
                // image row 359.
                count += pred(image.pixel(x, 359 - y)) ? 1 : 0;
            }
        }
        return count;
    }

    // Read before the driver and the renderer exist, because members are initialized in order of
    // declaration. TearDown puts this size back, so the next test does not inherit the one used
    // here.
    int savedWidth_ = Screen::width();
    int savedHeight_ = Screen::height();
    HeadlessDriver driver_;
    OffscreenRenderer* offscreen_ = nullptr;
    Camera* camera_ = nullptr;
};

TEST_F(Text, RomanianLettersAreDrawnFromTheFontNotAsMissingLetters) {
    const Ref<Font> font = Font::load(Font::kDefaultPath);
    ASSERT_TRUE(font);
    // Renders one letter and copies its pixels. A failed render marks the test as failed but
    // returns an empty list, so the remaining letters are still checked.
    const auto pixelsOf = [&](const char* letter) {
        auto image = font->render(letter, 48);
        EXPECT_TRUE(image) << letter;
        return image ? std::vector<Color32>(image->pixels().begin(), image->pixels().end())
                     : std::vector<Color32>{};
    };
    // U+E000 is a private-use code point with no standard letter, so its picture serves as the one
    // drawn for a missing letter.
    const auto missing = pixelsOf("\uE000");
    const struct {
        const char* letter;
        const char* base;
    } letters[] = {{"ă", "a"}, {"â", "a"}, {"î", "i"}, {"ș", "s"}, {"ț", "t"},
                   {"Ă", "A"}, {"Â", "A"}, {"Î", "I"}, {"Ș", "S"}, {"Ț", "T"}};
    for (const auto& l : letters) {
        SCOPED_TRACE(l.letter);
        const auto drawn = pixelsOf(l.letter);
        EXPECT_NE(drawn, missing);
        // Equal pixels would mean that the letter lost its accent and was drawn as its base.
        EXPECT_NE(drawn, pixelsOf(l.base));
    }
}

TEST_F(Text, RomanianSentenceIsDrawnOnScreen) {
    TextMesh& t = addText("Vă rugăm să așteptați! Îți mulțumim.", 8, {16, 3});
    driver_.step();
    const Rect bounds = t.bounds();
    EXPECT_GT(bounds.width, 8);
    const int white = countIn(bounds, [](Color32 p) { return p.r > 200 && p.g > 200; });
    EXPECT_GT(white, 200);
    // The box is 3 high and centred on the origin, so it ends at y -1.5. The strip checked here
    // reaches from -4.5 to -2.5, clear of it.
    EXPECT_EQ(countIn({-8, -4.5f, 16, 2}, [](Color32 p) { return p.r > 200; }), 0)
        << "nothing below the text";
}

struct AlignCase {
    TextAlignmentOptions alignment;
    int horizontal;  // -1 flush left, 0 centred, 1 flush right
    int vertical;    // 1 at the top, 0 centred, -1 at the bottom
};

TEST_F(Text, EachOfTheNineAlignmentsPutsTheTextOnItsSideOfTheBox) {
    const AlignCase cases[] = {
        {TextAlignmentOptions::TopLeft, -1, 1},     {TextAlignmentOptions::Top, 0, 1},
        {TextAlignmentOptions::TopRight, 1, 1},     {TextAlignmentOptions::Left, -1, 0},
        {TextAlignmentOptions::Center, 0, 0},       {TextAlignmentOptions::Right, 1, 0},
        {TextAlignmentOptions::BottomLeft, -1, -1}, {TextAlignmentOptions::Bottom, 0, -1},
        {TextAlignmentOptions::BottomRight, 1, -1},
    };
    TextMesh& t = addText("Ab", 10, {10, 4});
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(enumName(c.alignment));
        t.setAlignment(c.alignment);
        driver_.step();
        const Rect b = t.bounds();
        // Pick the edge that should touch the box, or the middle for centred text. The box is 10
        // wide around the origin, so the expected x is -5, 0 or 5; in the same way its height of 4
        // gives a y of -2, 0 or 2.
        const float x = c.horizontal < 0 ? b.x : c.horizontal > 0 ? b.xMax() : b.center().x;
        EXPECT_NEAR(x, 5.0f * static_cast<float>(c.horizontal), 0.15f);
        const float y = c.vertical > 0 ? b.yMax() : c.vertical < 0 ? b.y : b.center().y;
        EXPECT_NEAR(y, 2.0f * static_cast<float>(c.vertical), 0.3f);
    }
}

TEST_F(Text, CenterIsTheDefaultAlignmentAndNamesReadBack) {
    EXPECT_EQ(addText("x").alignment(), TextAlignmentOptions::Center);
    // The number is pinned along with the name, so reordering the enum without explicit values
    // fails here.
    EXPECT_EQ(static_cast<int>(TextAlignmentOptions::Center), 514);
    EXPECT_EQ(alignmentNamed("BottomRight"), TextAlignmentOptions::BottomRight);
    EXPECT_EQ(alignmentNamed("Centre"), std::nullopt);
}

TEST_F(Text, WordWrapKeepsLinesInsideTheBoxWidth) {
    TextMesh& t = addText("unu doi trei patru cinci șase șapte", 10, {4, 6});
    // Both line counts are read without a step after the change, so the count has to follow the
    // text and the wrap setting at once, not with the next frame.
    EXPECT_GT(t.lineCount(), 2U);
    driver_.step();
    EXPECT_LE(t.bounds().width, 4.05f);
    t.setWordWrap(false);
    EXPECT_EQ(t.lineCount(), 1U);
}

TEST_F(Text, LinkUnderAScreenPointIsFoundByItsId) {
    TextMesh& t = addText("<link=\"LEFT\">MMMM</link><link=\"RIGHT\">MMMM</link>", 10, {12, 2});
    // Moved off the origin, so a lookup that ignored the position of the mesh would miss.
    t.transform().setPosition({1, -1, 0});
    driver_.step();
    const Rect b = t.bounds();
    // Both links hold the same four letters and each fills half the width, so a quarter in from
    // either side is the middle of one link.
    EXPECT_EQ(t.linkAt(screenOf({b.x + b.width / 4, b.center().y}), *camera_), "LEFT");
    EXPECT_EQ(t.linkAt(screenOf({b.xMax() - b.width / 4, b.center().y}), *camera_), "RIGHT");
    // One unit above the text and one unit to its left no link may be found, even though the text
    // itself has links.
    EXPECT_EQ(t.linkAt(screenOf({b.center().x, b.yMax() + 1}), *camera_), std::nullopt);
    EXPECT_EQ(t.linkAt(screenOf({b.x - 1, b.center().y}), *camera_), std::nullopt);
}

TEST_F(Text, PlainTextHasNoLinks) {
    TextMesh& t = addText("fără legături");
    driver_.step();
    EXPECT_EQ(t.linkAt(screenOf(t.bounds().center()), *camera_), std::nullopt);
}

TEST_F(Text, OutlineDrawsADarkRimUnderTheLetters) {
    TextMesh& plain = addText("O", 30, {10, 4});
    driver_.step();
    // Measured before the outline is switched on, so both dark counts cover the same rectangle.
    const Rect around = plain.bounds();
    // Blue has to be low as well, otherwise the background, which has no red or green, would count
    // as dark.
    const auto dark = [](Color32 p) { return p.r < 40 && p.g < 40 && p.b < 40; };
    EXPECT_EQ(countIn(around, dark), 0);
    plain.setOutlineWidth(0.5f);
    driver_.step();
    EXPECT_GT(countIn(around, dark), 50);
    EXPECT_EQ(driver_.runtime().system<RenderSystem>().drawList().size(), 2U)
        << "an outline quad under the letters' quad";
}

}  // namespace
}  // namespace engine
