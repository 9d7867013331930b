/*
 * Checks that a press on a UI image is kept from the sprite underneath. The fixture builds the
 * sprite and the overlapping image for each test. A case then presses at one world point, releases
 * at another and compares the events the sprite reported.
 */
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/src/input/PointerFixture.h"

namespace VeskUtils::Events::test {
namespace {

using Events = std::vector<std::string>;

// A clickable 2 x 2 sprite at the centre of the screen with a UI image over its right half and a
// little beyond.
class UiFirstTest : public PointerFixture {
protected:
    UiFirstTest() {
        clickable("Sprite", {0, 0});
        const engine::Camera& camera = *engine::Camera::main();
        // Two opposite corners are taken through the camera, so the image covers world x from 0 to
        // 1.5 whatever the screen size. The sprite spans -1 to 1, so x = 0.5 lies under the image
        // and x = -0.5 does not. With anchors and pivot at zero, the lower left corner is the
        // position and the difference of the corners is the size.
        const engine::Vector3 lowerLeft = camera.worldToScreenPoint({0, -1, 0});
        const engine::Vector3 upperRight = camera.worldToScreenPoint({1.5f, 1, 0});
        auto& canvas = engine::SceneObject::create("Canvas");
        canvas.addComponent<engine::Canvas>();
        auto& image = canvas.createChild("Image");
        auto& rect = image.addComponent<engine::RectTransform>();
        rect.setAnchors({0, 0}, {0, 0});
        rect.setPivot({0, 0});
        rect.setAnchoredPosition({lowerLeft.x, lowerLeft.y});
        rect.setSizeDelta({upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y});
        image.addComponent<engine::Image>();
        driver.step();
    }
};

struct UiCase {
    const char* name;
    engine::Vector2 press;
    engine::Vector2 release;
    Events events;
};

class UiFirstCases : public UiFirstTest, public testing::WithParamInterface<UiCase> {};

TEST_P(UiFirstCases, TheSceneGetsThePointerOnlyWhereTheUiDidNotTakeIt) {
    driver.input().next().press(at(GetParam().press));
    // The release is queued for later than the press, and step(2) runs far enough to cover both.
    driver.input().after(2).release(at(GetParam().release));
    EXPECT_EQ(step(2), GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiFirstCases,
    testing::Values(
        UiCase{"BesideTheWidget",
               {-0.5f, 0},
               {-0.5f, 0},
               {"Sprite:DOWN", "Sprite:UP", "Sprite:CLICK"}},
        UiCase{"OnTheWidget", {0.5f, 0}, {0.5f, 0}, {}},
        // The press belongs to the widget wherever it is released.
        UiCase{"PressedOnTheWidgetReleasedBesideIt", {0.5f, 0}, {-0.5f, 0}, {}},
        UiCase{"PressedBesideReleasedOnTheWidget", {-0.5f, 0}, {0.5f, 0}, {"Sprite:DOWN"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace VeskUtils::Events::test
