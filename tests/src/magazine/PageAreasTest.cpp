/*
 * Follows clickable page areas from metadata text to scene objects and back, on a headless driver.
 * Text goes through a reader that yields the usable areas or nothing and reports dropped entries
 * through a callback. Drawn areas travel the other way, through a name generator and a serializer,
 * and must parse equal to the committed file. The fixture tests take a page number through loading
 * and object creation against a small content folder. The content root is process-wide state, so
 * whoever switches it affects the tests that run later.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Json.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "src/magazine/AreaJsonSerializer.h"
#include "src/magazine/DefaultAreaManager.h"
#include "src/magazine/DrawnArea.h"
#include "src/magazine/VirtualBookMetadataGenerator.h"
#include "src/magazine/VirtualRevistAreas.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/SourceDir.h"

namespace VeskUtils::Interface::VirtualRevista::Areas {
namespace {

using Metadata::VirtualRevistAreas;

using vesk::test::sourceDir;

// Keeps two levels of failure apart: areas is empty when the text as a whole is refused, while
// warnings gets a message for an entry that is dropped from an otherwise readable file.
struct Reading {
    std::optional<VirtualRevistAreas> areas;
    std::vector<std::string> warnings;
};

Reading read(const std::string& text) {
    Reading reading;
    // The callback writes into the local by reference, which works because the warnings arrive
    // while FromJson runs, before the local is returned.
    reading.areas = VirtualRevistAreas::FromJson(
        text, [&](const std::string& warning) { reading.warnings.push_back(warning); });
    return reading;
}

TEST(AreaMetadataTest, KeysMatchInAnyCase) {
    const Reading reading = read(
        R"({"aReAs": [{"RECT": {"X": -3.2, "y": -1, "Width": 2, "HEIGHT": 1.5,
             "Position": {"X": 1, "y": 2, "Z": 3}}, "metadata": "12_1"}]})");
    ASSERT_TRUE(reading.areas);
    ASSERT_EQ(reading.areas->Areas().size(), 1u);
    const auto& area = reading.areas->Areas().front();
    EXPECT_EQ(area.Metadata(), "12_1");
    EXPECT_FLOAT_EQ(area.Rect().x, -3.2f);
    EXPECT_FLOAT_EQ(area.Rect().y, -1);
    EXPECT_FLOAT_EQ(area.Rect().width, 2);
    EXPECT_FLOAT_EQ(area.Rect().height, 1.5f);
    EXPECT_FLOAT_EQ(area.Rect().position.z, 3);
    EXPECT_TRUE(reading.warnings.empty());
}

// The broken entry is placed first and a good one after it. The good one must survive alone, and
// the single warning must carry index 0, the position in the file.
TEST(AreaMetadataTest, BrokenAreasAreSkippedEachWithItsWarning) {
    const std::string rect = R"("Rect": {"x": 0, "y": 0, "width": 1, "height": 1})";
    struct Case {
        std::string area;
        std::string warning;
    };
    // A rectangle needs four real numbers, a positive width and height, and edges a float can
    // hold. 1e39 is beyond the float range of about 3.4e38 by itself, whereas 3e38 fits both as x
    // and as width, but their sum of 6e38 does not. Metadata must be a non-empty string without
    // path parts. An entry such as 5 lacks both members and is reported for its Rect.
    const std::vector<Case> cases = {
        {R"({"Metadata": "2_1"})", "no usable Rect"},
        {"{" + rect + "}", "no usable Metadata"},
        {R"({"Rect": {"x": 0, "y": 0, "width": 0, "height": 1}, "Metadata": "2_1"})",
         "no usable Rect"},
        {R"({"Rect": {"x": 0, "y": 0, "width": 1, "height": -1}, "Metadata": "2_1"})",
         "no usable Rect"},
        {R"({"Rect": {"x": "0", "y": 0, "width": 1, "height": 1}, "Metadata": "2_1"})",
         "no usable Rect"},
        {R"({"Rect": {"x": 0, "width": 1, "height": 1}, "Metadata": "2_1"})", "no usable Rect"},
        {R"({"Rect": {"x": 0, "y": 0, "width": 1e39, "height": 1}, "Metadata": "2_1"})",
         "no usable Rect"},
        {R"({"Rect": {"x": 3e38, "y": 0, "width": 3e38, "height": 1}, "Metadata": "2_1"})",
         "no usable Rect"},
        {R"({"Rect": [0, 0, 1, 1], "Metadata": "2_1"})", "no usable Rect"},
        {"{" + rect + R"(, "Metadata": "../../settings/product"})", "no usable Metadata"},
        {"{" + rect + R"(, "Metadata": ""})", "no usable Metadata"},
        {"{" + rect + R"(, "Metadata": 12})", "no usable Metadata"},
        {"5", "no usable Rect"},
    };
    for (const Case& c : cases) {
        const Reading reading =
            read(R"({"Areas": [)" + c.area + ", {" + rect + R"(, "Metadata": "2_2"}]})");
        ASSERT_TRUE(reading.areas) << c.area;
        ASSERT_EQ(reading.areas->Areas().size(), 1u) << c.area;
        EXPECT_EQ(reading.areas->Areas().front().Metadata(), "2_2");
        ASSERT_EQ(reading.warnings.size(), 1u) << c.area;
        EXPECT_EQ(reading.warnings.front(), "Area 0 skipped: " + c.warning) << c.area;
    }
}

TEST(AreaMetadataTest, TextsThatAreNoMetadataFileGiveNothing) {
    for (const std::string text :
         {"", "not json", "[]", R"({"Areas": 5})", R"({"Other": []})", R"({"Areas": [)"}) {
        EXPECT_FALSE(read(text).areas) << text;
    }
    // An empty list is a valid file for a spread without areas, unlike a missing or mistyped Areas
    // member, which refuses the whole text.
    EXPECT_TRUE(read(R"({"Areas": []})").areas);
}

// The page passed in is the left one of the spread and the index counts from 0. The rectangle
// starting at 0.4 lies on the right half, so page 12 becomes 13 and index 0 becomes 1: "13_1". The
// one from -3 to -1 lies on the left and keeps 12, and its index 1 gives "12_2".
TEST(AreaMetadataTest, TheBookGeneratorNamesAreasByPageAndIndex) {
    engine::HeadlessDriver driver;
    auto& right = engine::SceneObject::create("Right").addComponent<Internal::DrawnArea>();
    right.setAreaRect({0.4f, 1, 2, 1});
    auto& left = engine::SceneObject::create("Left").addComponent<Internal::DrawnArea>();
    left.setAreaRect({-3, 1, 2, 1});
    Internal::VirtualBookMetadataGenerator generator;
    EXPECT_EQ(generator.Generate(right, 12, 0), "13_1");
    EXPECT_EQ(generator.Generate(left, 12, 1), "12_2");
}

// The field over a drawn area lands on the area's centre on a canvas of any size.
TEST(DrawnAreaTest, TheMetadataFieldSitsOverTheAreaThroughItsCanvas) {
    engine::HeadlessDriver driver;
    auto& camera = engine::SceneObject::create("Main Camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({0, 0, -10});
    camera.addComponent<engine::Camera>();
    auto& ui = engine::SceneObject::create("UI");
    auto& canvas = ui.addComponent<engine::Canvas>();
    canvas.setReferenceResolution({1280, 720});
    auto& field = ui.createChild("Field");
    auto& rect = field.addComponent<engine::RectTransform>();
    auto& input = field.addComponent<engine::InputField>();
    auto& drawn = engine::SceneObject::create("Drawn").addComponent<Internal::DrawnArea>();
    // The rectangle is its lower left corner followed by its size, so the centre is 1 + 2/2 = 2
    // across and -2 + 2/2 = -1 up.
    drawn.setAreaRect({1, -2, 2, 2});
    drawn.setCanvas(&canvas, &input);
    driver.step();
    // The centre (2, -1) is 2 and -1 units off the middle of a view 10 units tall: 72 canvas
    // units each on a canvas 720 high.
    EXPECT_NEAR(rect.anchoredPosition().x, 144, 0.5);
    EXPECT_NEAR(rect.anchoredPosition().y, -72, 0.5);
    EXPECT_EQ(drawn.Metadata(), "");
}

// The authoring aid writes the same file the product's spread [2, 3] carries.
TEST(AreaMetadataTest, DrawnAreasSerialiseToTheMetadataFileTheReaderReads) {
    vesk::test::ConsoleCapture console;
    engine::HeadlessDriver driver;
    engine::Paths::setContent(sourceDir() / "content");
    const auto committed = engine::Resources::loadText("Magazine/Areas/Page2");
    ASSERT_TRUE(committed);
    const auto expected = read(*committed);
    ASSERT_TRUE(expected.areas);

    std::vector<Internal::DrawnArea*> drawn;
    // Only the rectangles are carried over. The names are generated again below, so the final
    // comparison covers naming as well as geometry.
    for (const auto& area : expected.areas->Areas()) {
        auto& object = engine::SceneObject::create("Drawn");
        auto& drawnArea = object.addComponent<Internal::DrawnArea>();
        drawnArea.setAreaRect(
            {area.Rect().x, area.Rect().y, area.Rect().width, area.Rect().height});
        drawn.push_back(&drawnArea);
    }
    driver.step();
    Internal::VirtualBookMetadataGenerator generator;
    // Each side counts its own areas: the second area on the left gets "2_2", while the first on
    // the right still gets "3_1". Side() serves as the index here, so its values must stay 0 and
    // 1.
    std::vector<int> perSide(2, 0);
    for (auto* area : drawn) {
        const int side = static_cast<int>(area->Side());
        area->setMetadata(generator.Generate(*area, 2, perSide[side]++));
        EXPECT_EQ(area->getComponent<engine::BoxCollider2D>()->size().x, area->AreaRect().width);
    }
    Internal::AreaJsonSerializer serializer;
    // Compares parsed values, so indentation and line breaks in the committed file do not matter.
    EXPECT_EQ(engine::Json::parse(serializer.GetData(drawn)), engine::Json::parse(*committed));
}

// A small content folder of its own: a 10 x 8 unit texture to cut areas from and metadata for
// spread [12, 13] (one area too wide for the texture) and [14, 15] (not a metadata file).
class DefaultAreaManagerTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the driver exists before the first
    // scene object is created.
    DefaultAreaManagerTest() {
        engine::Paths::setContent(sourceDir() / "tests/data/magazine/content");
        manager = &engine::SceneObject::create("Areas").addComponent<DefaultAreaManager>();
        manager->JsonPath = "Areas";
    }
    // Puts the product's content root back; otherwise later tests in the same process would read
    // the small folder.
    ~DefaultAreaManagerTest() override { engine::Paths::setContent(sourceDir() / "content"); }

    // Follows the order of PageAreas, so comparisons against it check the order of creation too.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& area : manager->PageAreas()) {
            found.push_back(area->sceneObject().name());
        }
        return found;
    }

    // Declared before the driver, hence built earlier and destroyed later, so it is in place for
    // the driver's whole life.
    vesk::test::ConsoleCapture console;
    engine::HeadlessDriver driver;
    DefaultAreaManager* manager = nullptr;
};

// Pages 12 and 13 share one spread and must give the same two areas. The second pass runs on top
// of the first, so areas left over from it would show up as extra names.
TEST_F(DefaultAreaManagerTest, BothPagesOfASpreadMakeItsAreasAtTheirRectangles) {
    for (const int page : {12, 13}) {
        const auto metadata = manager->LoadPageMetadata(page);
        ASSERT_TRUE(metadata) << page;
        manager->CreatePageAreas(*metadata);
        EXPECT_EQ(names(), (std::vector<std::string>{"ClickableArea_12_1", "ClickableArea_13_2"}));
        EXPECT_TRUE(console.contains("[DefaultAreaManager]Loading metadata from page 12!"));
    }
    const auto& area = *manager->PageAreas().front();
    EXPECT_FLOAT_EQ(area.transform().position().x, -2.2f);
    EXPECT_FLOAT_EQ(area.transform().position().y, -0.25f);
    EXPECT_EQ(area.Metadata(), "12_1");
    const auto size = area.getComponent<engine::BoxCollider2D>()->size();
    EXPECT_FLOAT_EQ(size.x, 2);
    EXPECT_FLOAT_EQ(size.y, 1.5f);
    EXPECT_FALSE(area.overlayShown());
    // The dropped area does not cause renumbering: the remaining one is still called 13_2.
    EXPECT_TRUE(console.contains("Area 13_1 skipped: its rectangle leaves Draw/rect"));
}

// The failed load itself must clear the areas, since CreatePageAreas is not called again. A frame
// runs before the check, after which neither the manager nor the scene may hold them.
TEST_F(DefaultAreaManagerTest, ASpreadWithoutAFileTakesTheOldAreasAway) {
    manager->CreatePageAreas(*manager->LoadPageMetadata(12));
    driver.step();
    EXPECT_FALSE(manager->LoadPageMetadata(16));
    driver.step();
    EXPECT_TRUE(manager->PageAreas().empty());
    EXPECT_EQ(driver.runtime().scenes().activeScene().find("ClickableArea_12_1"), nullptr);
    EXPECT_TRUE(console.contains("[DefaultAreaManager]Areas/Page16.json not exits!"));
}

// tests/data/magazine/content/Resources/Broken: one broken area and one sound one per file.
TEST_F(DefaultAreaManagerTest, EachBrokenAreaOfACorpusIsSkippedWithItsWarning) {
    manager->JsonPath = "Broken";
    const std::vector<std::string> warnings = {
        "no usable Rect", "no usable Metadata", "no usable Rect",     "no usable Rect",
        "no usable Rect", "no usable Rect",     "no usable Metadata", "no usable Metadata"};
    for (std::size_t i = 0; i < warnings.size(); ++i) {
        // Clearing per pass lets the comparison below demand exactly one warning for the file at
        // hand.
        console.clear();
        // Files are named after the left page of a spread, so entry 3 of the list belongs to page
        // 6, "Broken/Page6".
        const int page = static_cast<int>(2 * i);
        const auto metadata = manager->LoadPageMetadata(page);
        ASSERT_TRUE(metadata) << page;
        EXPECT_EQ(manager->CreatePageAreas(*metadata).size(), 1u) << page;
        EXPECT_EQ(console.messages(engine::LogType::Warning),
                  std::vector<std::string>{"Broken/Page" + std::to_string(page) +
                                           ": Area 0 skipped: " + warnings[i]});
        EXPECT_EQ(names(), std::vector<std::string>{"ClickableArea_9_9"});
    }
}

// Page 15 is the right half of its spread, so the message names page 14. A file that exists but
// cannot be read is logged as an error.
TEST_F(DefaultAreaManagerTest, AFileThatIsNoMetadataIsAnError) {
    EXPECT_FALSE(manager->LoadPageMetadata(15));
    EXPECT_EQ(
        console.messages(engine::LogType::Error),
        (std::vector<std::string>{"[DefaultAreaManager]Could not load metadata from page 14"}));
}

}  // namespace
}  // namespace VeskUtils::Interface::VirtualRevista::Areas
