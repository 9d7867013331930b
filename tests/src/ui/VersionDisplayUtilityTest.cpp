/*
 * Shows the application's version on a canvas of its own and checks where it stands, how it is
 * styled and what it is drawn above. ShowAppVersion takes no arguments: it works from the scene,
 * where the fixture has placed the product configuration and two cameras, and leaves a
 * "VersionCanvas" object that the tests look up by path. Each call is checked on the objects it
 * made, and one test also on the rectangle really drawn.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Application.h"
#include "engine/render/SortingLayers.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiText.h"
#include "src/common/VESKCam.h"
#include "src/config/ProductConfig.h"
#include "src/ui/VersionDisplayUtility.h"
#include "tests/src/ui/UiSceneFixture.h"
#include "tests/support/TempDir.h"

namespace VeskUtils::Interface::UI::test {
namespace {

class VersionDisplayUtilityTest : public UiSceneFixture {
protected:
    ProductConfig& config = engine::SceneObject::create("Config").addComponent<ProductConfig>();

    // The second camera is a decoy: the canvas must use the one that carries VESKCam, which is
    // added to the main camera here.
    VersionDisplayUtilityTest() {
        engine::SceneObject::create("Camera").addComponent<engine::Camera>();
        engine::Scene& scene = driver.runtime().scenes().activeScene();
        scene.find("Main Camera")->addComponent<Common::VESKCam>();
    }
    // Gives null when nothing has that path; the tests check for null or rely on the object having
    // just been made.
    engine::SceneObject* find(const std::string& path) {
        return driver.runtime().scenes().activeScene().find(path);
    }
};

TEST_F(VersionDisplayUtilityTest, TheVersionStandsInTheConfiguredCornerAboveEverything) {
    using engine::TextAlignmentOptions;
    // Corners are in anchor coordinates: 0, 0 is the bottom left and 1, 1 the top right. The last
    // case, 7, names no corner and falls back to the top right, as 1 does.
    const struct {
        int alignment;
        TextAlignmentOptions text;
        engine::Vector2 corner;
    } cases[] = {
        {0, TextAlignmentOptions::TopLeft, {0, 1}},
        {1, TextAlignmentOptions::TopRight, {1, 1}},
        {2, TextAlignmentOptions::BottomLeft, {0, 0}},
        {3, TextAlignmentOptions::BottomRight, {1, 0}},
        {7, TextAlignmentOptions::TopRight, {1, 1}},
    };
    for (const auto& c : cases) {
        config.versionDisplayAlignment = static_cast<VersionDisplayAlignment>(c.alignment);
        VersionDisplayUtility::ShowAppVersion();
        engine::SceneObject* canvasObject = find("VersionCanvas");
        ASSERT_NE(canvasObject, nullptr);
        const auto& canvas = *canvasObject->getComponent<engine::Canvas>();
        EXPECT_EQ(canvas.renderMode(), engine::CanvasRenderMode::ScreenSpaceCamera);
        EXPECT_EQ(canvas.worldCamera(), find("Main Camera")->getComponent<engine::Camera>());
        // The last sorting layer is drawn over the others, and the high order puts the text above
        // other canvases in that layer.
        EXPECT_EQ(canvas.sortingLayerName(), engine::SortingLayers::current().names().back());
        EXPECT_EQ(canvas.sortingOrder(), 9999);
        engine::SceneObject* object = find("VersionCanvas/VersionText");
        ASSERT_NE(object, nullptr);
        const auto& text = *object->getComponent<engine::UiText>();
        EXPECT_EQ(text.text(), "v" + engine::Application::version());
        EXPECT_EQ(text.style().fontSize, 20);
        EXPECT_FLOAT_EQ(text.style().outlineWidth, 0.24f);
        EXPECT_EQ(text.style().alignment, c.text) << c.alignment;
        // The text lies over everything, so it must not catch taps meant for what is below.
        EXPECT_FALSE(text.raycastTarget());
        ASSERT_NE(text.material(), nullptr);
        EXPECT_EQ(text.material()->name(), "LiberationSans SDF - Outline");
        const auto& rect = *object->getComponent<engine::RectTransform>();
        EXPECT_EQ(rect.anchorMin(), c.corner) << c.alignment;
        EXPECT_EQ(rect.anchorMax(), c.corner);
        EXPECT_EQ(rect.pivot(), c.corner);
        // Anchors and pivot share the corner, so a zero offset puts the text's own corner exactly
        // on the canvas corner.
        EXPECT_EQ(rect.anchoredPosition(), (engine::Vector2{0, 0}));
        // Destroyed at once, so that the next round finds its own canvas by the same name.
        canvasObject->destroyImmediate();
    }
}

TEST_F(VersionDisplayUtilityTest, ByDefaultItIsDrawnInTheBottomRightCorner) {
    VersionDisplayUtility::ShowAppVersion();
    driver.step();
    const engine::Rect drawn =
        find("VersionCanvas/VersionText")->getComponent<engine::UiText>()->textScreenRect();
    // On a screen 1280 wide and 720 high, with y counted from the bottom, this means the right end
    // of the lowest strip.
    EXPECT_GT(drawn.x, 1000);
    EXPECT_LT(drawn.y, 40);
}

TEST_F(VersionDisplayUtilityTest, WithoutTheFontTheCanvasStaysEmpty) {
    vesk::test::TempDir empty;
    const auto content = engine::Paths::content();
    engine::Paths::setContent(empty.path());
    // Fonts loaded earlier would still be found, so they are dropped after the content has been
    // pointed at an empty folder.
    engine::Font::unloadAll();
    VersionDisplayUtility::ShowAppVersion();
    // Put back before the first ASSERT, which would leave the test early and keep the empty folder
    // for later tests.
    engine::Paths::setContent(content);
    driver.step();
    ASSERT_NE(find("VersionCanvas"), nullptr);
    EXPECT_EQ(find("VersionCanvas")->childCount(), 0u);
    // The text is not left at the root of the scene either.
    EXPECT_EQ(find("VersionText"), nullptr);
    EXPECT_TRUE(console.contains("Font asset not found!"));
}

}  // namespace
}  // namespace VeskUtils::Interface::UI::test
