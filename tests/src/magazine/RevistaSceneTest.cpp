/*
 * Runs the product's magazine scene headlessly and checks how the reader, its regions and its area
 * loader act on each other. Tests turn pages and send mouse events, then judge the outcome by
 * which objects are active, which sprites are shown and which images stay loaded. The fixture must
 * set the content root, register the component types and set the scene source before it loads the
 * scene by name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Paths.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Button.h"
#include "launcher/RegisterComponentTypes.h"
#include "src/magazine/AreaLoader.h"
#include "src/magazine/VirtualRevista.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/SourceDir.h"

namespace VeskUtils::Interface::VirtualRevista {
namespace {

using VeskUtils::Events::MouseEventType;

using vesk::test::sourceDir;

// The product's magazine scene, started, its ten spreads [0,1] ... [18,19] on the first.
class RevistaSceneTest : public ::testing::Test {
protected:
    RevistaSceneTest() {
        engine::Paths::setContent(sourceDir() / "content");
        vesk::registerComponentTypes();
        driver.runtime().scenes().setSource(
            std::make_shared<engine::SceneFiles>(sourceDir() / "content/scenes"));
        driver.loadScene("Revista");
        // The reader is looked up after two frames, so the tests begin with a scene that has
        // already started.
        driver.step(2);
        reader = object("Revista").getComponent<VirtualRevista>();
    }

    // Throws with the path instead of returning null, so a renamed object in the scene fails the
    // test with a readable message.
    engine::SceneObject& object(const std::string& path) {
        engine::SceneObject* found = driver.runtime().scenes().activeScene().find(path);
        if (!found) {
            throw std::runtime_error("No object " + path);
        }
        return *found;
    }
    engine::Ref<engine::SceneObject> region(int i) { return &object("Region" + std::to_string(i)); }
    // Hands the event straight to the reader, without a pointer or a collider hit, so tests can
    // put two regions under the mouse at once.
    void region(int i, MouseEventType type) { reader->HandleMouseEvent(region(i), type); }
    const engine::Sprite* preview() {
        return object("PreviewFrame/Preview").getComponent<engine::SpriteRenderer>()->sprite();
    }
    // An object counts as shown only if its parents are active as well.
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
    // The spreads whose image is loaded.
    std::vector<int> cached() const {
        std::vector<int> indices;
        for (std::size_t i = 0; i < reader->pages.size(); ++i) {
            if (reader->pages[i].page) {
                indices.push_back(static_cast<int>(i));
            }
        }
        return indices;
    }

    vesk::test::ConsoleCapture console;
    engine::HeadlessDriver driver;
    VirtualRevista* reader = nullptr;
};

// The cache reaches two spreads to either side, cut off at the ends. Page 2 is on spread 1 and
// keeps 0 to 3; page 11 is on spread 5 and keeps 3 to 7. Detail images exist for the current
// spread alone.
TEST_F(RevistaSceneTest, TheCacheHoldsTheSpreadsAroundTheCurrentOneAndReleasesTheRest) {
    EXPECT_EQ(cached(), (std::vector<int>{0, 1, 2}));
    reader->LoadPage(2);
    EXPECT_EQ(reader->currentDefinitionIndex(), 1);
    EXPECT_EQ(cached(), (std::vector<int>{0, 1, 2, 3}));
    for (std::size_t i = 0; i < reader->pages.size(); ++i) {
        EXPECT_EQ(reader->pages[i].isActiveInCache, i <= 3) << i;
        EXPECT_EQ(reader->pages[i].detailSprites.has_value(), i == 1) << i;
    }
    // These references do not keep the images alive. They turn false once the image is destroyed,
    // which is how the checks after the jump detect a real release.
    const engine::Ref<engine::Sprite> first = reader->pages[0].page;
    const engine::Ref<engine::Sprite> detail = reader->regionDetail(0);
    ASSERT_TRUE(first);
    ASSERT_TRUE(detail);

    reader->LoadPage(11);
    EXPECT_EQ(cached(), (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_FALSE(first) << "the released image is gone, not only forgotten";
    EXPECT_FALSE(detail);
    EXPECT_EQ(object("Spread").getComponent<engine::SpriteRenderer>()->sprite(),
              reader->pages[5].page.get());
}

// Region 2 wins over region 1 while both are entered. Leaving region 2 brings back the preview of
// region 1 without a new ENTER, because the reader remembers which regions the mouse is over.
TEST_F(RevistaSceneTest, OfOverlappingRegionsTheHighestShowsItsPreview) {
    reader->LoadPage(4);
    region(1, MouseEventType::ENTER);
    region(2, MouseEventType::ENTER);
    EXPECT_TRUE(shown("PreviewFrame"));
    EXPECT_EQ(preview(), reader->regionDetail(2).get());
    EXPECT_TRUE(reader->isOver(1) && reader->isOver(2));
    region(2, MouseEventType::EXIT);
    EXPECT_EQ(preview(), reader->regionDetail(1).get());
    region(1, MouseEventType::EXIT);
    EXPECT_FALSE(shown("PreviewFrame"));
}

TEST_F(RevistaSceneTest, RegionsWithoutDetailImagesShowNothing) {
    reader->LoadPage(18);
    region(3, MouseEventType::ENTER);
    region(3, MouseEventType::CLICK);
    EXPECT_FALSE(shown("PreviewFrame"));
    EXPECT_FALSE(shown("DetailView"));
}

TEST_F(RevistaSceneTest, TheClickThatClosesTheContentsDoesNotReachARegion) {
    reader->OpenContent(nullptr, MouseEventType::CLICK);
    region(0, MouseEventType::ENTER);
    EXPECT_FALSE(shown("PreviewFrame"));
    object("UI/Content/Panel/Close").getComponent<engine::Button>()->onClick();
    EXPECT_FALSE(shown("UI/Content"));
    // No frame has passed since the contents were closed, so this click counts as the same one and
    // must be swallowed.
    region(0, MouseEventType::CLICK);
    EXPECT_FALSE(shown("DetailView"));
    driver.step();
    region(0, MouseEventType::CLICK);
    EXPECT_FALSE(shown("DetailView")) << "the cover has no detail images";
    // The cover could not show whether clicks work again, so the last check needs a spread with
    // detail images.
    reader->LoadPage(2);
    region(0, MouseEventType::CLICK);
    EXPECT_TRUE(shown("DetailView"));
}

TEST_F(RevistaSceneTest, AnAreaHoverThatClosesTheDetailViewBringsTheWayOutBack) {
    reader->LoadPage(2);
    region(3, MouseEventType::CLICK);
    ASSERT_TRUE(shown("DetailView"));
    EXPECT_FALSE(shown("Close"));
    EXPECT_FALSE(shown("UI/PageField"));
    auto* loader = object("Revista").getComponent<Assets::AreaLoader>();
    ASSERT_EQ(loader->pageAreas().size(), 2u);
    // While the detail view is open, the areas stop capturing events; the end of the test expects
    // them to capture again.
    EXPECT_FALSE(loader->pageAreas().front()->CaptureEvents());

    // Called on the loader directly, since the areas themselves take no mouse events at this
    // point.
    loader->HandleAreaHover("2_1");
    EXPECT_FALSE(shown("DetailView"));
    EXPECT_TRUE(shown("Close"));
    EXPECT_TRUE(shown("UI/PageField"));
    EXPECT_TRUE(reader->canNavigate);
    EXPECT_TRUE(loader->pageAreas().front()->CaptureEvents());
}

}  // namespace
}  // namespace VeskUtils::Interface::VirtualRevista
