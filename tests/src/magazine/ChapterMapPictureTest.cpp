/*
 * Draws the chapter map into a bitmap and compares single pixels with the colours expected there.
 * The constructor does the whole run: it sets the playlist, attaches the renderer, opens the map
 * and captures one picture. The tests then only turn world positions into pixels of that picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "src/navigation/ActionList.h"
#include "tests/src/magazine/ChapterMapFixture.h"

namespace VeskUtils::Interface::test {
namespace {

using InterfacePlayList::ActionSubType;
using InterfacePlayList::ActionType;

// The product's chapter map drawn offscreen at 1280 x 720 with the first game selected. With
// VESK_SCREENSHOT_DIR set the picture is also saved there as chapter-map.png.
class ChapterMapPictureTest : public ChapterMapTest {
protected:
    ChapterMapPictureTest() {
        setChapters({{{ActionType::MOVIE, "cap1part1", ActionSubType::PART},
                      {ActionType::GAME, "cap1game1", ActionSubType::NONE},
                      {ActionType::MOVIE, "cap1part2", ActionSubType::PART}}});
        // Index 1 is the game between the two lessons, so the map opens with "game1" selected and
        // its marker showing.
        InterfacePlayList::ActionList::chapters[0]->currentIndex = 1;
        // Attached before the map opens, so the scene starts with the 1280 x 720 screen it will be
        // drawn at.
        auto& offscreen = engine::OffscreenRenderer::attach(driver.runtime(), 1280, 720);
        openMap(0);
        image = offscreen.capture();
        if (const char* folder = std::getenv("VESK_SCREENSHOT_DIR")) {
            std::filesystem::create_directories(folder);
            offscreen.saveScreenshot(std::filesystem::path(folder) / "chapter-map.png");
        }
    }
    ~ChapterMapPictureTest() override { engine::Screen::setSize(savedWidth, savedHeight); }

    // The pixel at a point of the world, relative to an object's position.
    engine::Color32 at(const std::string& path, float dx, float dy) const {
        const engine::Vector3 world = object(path).transform().position();
        const engine::Vector3 s =
            engine::Camera::main()->worldToScreenPoint({world.x + dx, world.y + dy, 0});
        // Screen points count y from the bottom and the bitmap counts rows from the top, hence the
        // flip: in a picture 720 high, y 0 becomes row 719.
        return image.pixel(static_cast<int>(s.x), image.height() - 1 - static_cast<int>(s.y));
    }

    // These initialisers run before the constructor's body, so they hold the size from before the
    // renderer was attached. The destructor puts it back for later tests.
    int savedWidth = engine::Screen::width();
    int savedHeight = engine::Screen::height();
    engine::Bitmap image;
};

// Allows 12 steps of difference per channel for blending and rounding, so a red of 0xf0 passes for
// 0xff. Alpha is not compared.
bool near(engine::Color32 seen, engine::Color32 expected) {
    return std::abs(seen.r - expected.r) <= 12 && std::abs(seen.g - expected.g) <= 12 &&
           std::abs(seen.b - expected.b) <= 12;
}

constexpr engine::Color32 kMarker{0xff, 0xf3, 0x6b, 255};
constexpr engine::Color32 kLessonFace{0x4a, 0xa3, 0xf0, 255};
constexpr engine::Color32 kPlayFace{0x4c, 0xc7, 0x5a, 255};

TEST_F(ChapterMapPictureTest, TheSelectedGameWearsItsRingOverTheMeadow) {
    // One point on each side of the game, a unit left and right of its centre, so half a ring
    // would not pass.
    EXPECT_TRUE(near(at("Capitol1/game1", -1.0f, -0.04f), kMarker));
    EXPECT_TRUE(near(at("Capitol1/game1", 1.0f, -0.04f), kMarker));
    // The lessons show their faces and no frame.
    EXPECT_TRUE(near(at("Capitol1/lesson1", 0, 0.65f), kLessonFace));
    EXPECT_TRUE(near(at("Capitol1/lesson2", 0, 0.65f), kLessonFace));
    EXPECT_FALSE(near(at("Capitol1/lesson1", -1.0f, 0.04f), kMarker));
    EXPECT_TRUE(near(at("Play", -0.7f, 0.02f), kPlayFace));
}

}  // namespace
}  // namespace VeskUtils::Interface::test
