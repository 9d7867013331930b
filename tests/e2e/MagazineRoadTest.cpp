#include <gtest/gtest.h>

#include <string>

#include "engine/backend/headless/ScriptPoint.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/InputField.h"
#include "src/input/KeyboardFocus.h"
#include "src/magazine/AreaLoader.h"
#include "src/magazine/ClickablePageArea.h"
#include "src/magazine/VirtualRevista.h"
#include "src/navigation/Navigator.h"
#include "tests/e2e/RoadFixture.h"

namespace VeskUtils::Interface::test {
namespace {

using Navigation::Navigator;
using Reader = Interface::VirtualRevista::VirtualRevista;
using ClickablePageArea = Interface::VirtualRevista::Areas::ClickablePageArea;

// The pointer rests here, off the spread and every control, between gestures.
const engine::Vector3 kAside{-7.85f, -4.3f, 0};
// The header band of the left page: page region 0, outside every area.
const engine::Vector3 kLeftHeader{-3.4f, 3.95f, 0};

class MagazineRoadTest : public RoadTest {
protected:
    // The main menu's magazine button. The main menu comes back only once the internet check has
    // its answers: they come at once.
    void openMagazine() {
        probes_.open();
        reachMainMenu();
        tap("Revista");
        ASSERT_TRUE(reaches("Revista"));
        ASSERT_TRUE(runUntil([] { return !Navigator::getInstance().isLoading(); }));
        step();
    }

    Reader& reader() const { return *object("Revista").getComponent<Reader>(); }
    std::string field() const {
        return object("UI/PageField/Field").getComponent<engine::InputField>()->text();
    }
    // The page numbers of the spread on show, as "6-7".
    std::string spread() const { return reader().currentPage()->ToString(); }
    bool shown(const std::string& path) const { return object(path).activeInHierarchy(); }
    ClickablePageArea& area(const std::string& metadata) const {
        return *object("ClickableArea_" + metadata).getComponent<ClickablePageArea>();
    }
    engine::Vector3 at(const std::string& metadata) const {
        return area(metadata).transform().position();
    }
    const engine::Sprite* detailShown() const {
        return object("DetailView/Image").getComponent<engine::SpriteRenderer>()->sprite();
    }
    const engine::Sprite* previewShown() const {
        return object("PreviewFrame/Preview").getComponent<engine::SpriteRenderer>()->sprite();
    }

    void tapAt(engine::Vector3 world) {
        driver_->input().next().click(engine::ScriptPoint::world(world), 1);
        step();
        step();
    }
    void press(engine::Vector3 world) {
        driver_->input().next().press(engine::ScriptPoint::world(world));
        steps(3);
    }
    void moveTo(engine::Vector3 world) {
        driver_->input().next().move(engine::ScriptPoint::world(world));
        steps(3);
    }
    void release(engine::Vector3 world) {
        driver_->input().next().release(engine::ScriptPoint::world(world));
        steps(2);
    }
    // A key and the frames its effect takes: Enter's click is a press and, a frame later, a
    // release.
    void key(engine::KeyCode code) {
        driver_->input().next().tapKey(code);
        steps(3);
    }
    // Tab until the focus is on the object of that name; false when a round of the screen
    // never reaches it.
    bool focus(const std::string& name) {
        for (int i = 0; i < 40; ++i) {
            key(engine::KeyCode::Tab);
            const auto* focused = ::VeskUtils::Events::KeyboardFocus::current()
                                      ? ::VeskUtils::Events::KeyboardFocus::current()->focused()
                                      : nullptr;
            if (focused && focused->name() == name) {
                return true;
            }
        }
        return false;
    }
    void steps(int count) {
        for (int i = 0; i < count; ++i) {
            step();
        }
    }
};

TEST_F(MagazineRoadTest, ThroughSpreadsChaptersContentsAreasAndRegionsBackToTheMainMenu) {
    openMagazine();
    EXPECT_EQ(spread(), "0-1");
    EXPECT_EQ(field(), "0");
    picture("magazine-spread");

    tap("Next");
    EXPECT_EQ(spread(), "2-3");

    // The child's parent types 7 into the page field: the spread of page 6.
    tap("UI/PageField/Field");
    driver_->input().next().type("\b7\n");
    steps(2);
    EXPECT_EQ(spread(), "6-7");
    EXPECT_EQ(field(), "6");

    tap("NextChapter");
    EXPECT_EQ(spread(), "8-9");

    tap("Contents");
    EXPECT_TRUE(shown("UI/Content"));
    EXPECT_TRUE(reader().BlockPreview());
    picture("magazine-contents");
    tap("UI/Content/Panel/Entry3");
    EXPECT_FALSE(shown("UI/Content"));
    EXPECT_EQ(spread(), "14-15");
    EXPECT_FALSE(reader().BlockPreview());
    for (const std::string metadata : {"14_1", "14_2", "15_1", "15_2"}) {
        EXPECT_TRUE(area(metadata).CaptureEvents()) << metadata;
    }

    // Held over an area: tint and its preview; moved off it: both gone.
    press(kAside);
    moveTo(at("14_1"));
    EXPECT_TRUE(area("14_1").overlayShown());
    EXPECT_TRUE(shown("PreviewFrame"));
    ASSERT_NE(previewShown(), nullptr);
    picture("magazine-hover");
    moveTo(kAside);
    EXPECT_FALSE(area("14_1").overlayShown());
    EXPECT_FALSE(shown("PreviewFrame"));
    release(kAside);

    // A click opens the area's detail; the page field and the close control make way, and
    // nothing but the back control acts.
    tapAt(at("15_1"));
    EXPECT_TRUE(shown("DetailView"));
    ASSERT_NE(detailShown(), nullptr);
    const engine::Sprite* detail = detailShown();
    EXPECT_FALSE(shown("UI/PageField"));
    EXPECT_FALSE(shown("Close"));
    picture("magazine-detail");
    tap("Next");
    EXPECT_EQ(spread(), "14-15");
    tapAt(at("14_2"));
    EXPECT_EQ(detailShown(), detail);
    EXPECT_FALSE(area("14_2").overlayShown());

    tap("DetailView/Back");
    EXPECT_FALSE(shown("DetailView"));
    EXPECT_TRUE(shown("UI/PageField"));
    EXPECT_TRUE(shown("Close"));
    EXPECT_TRUE(area("14_2").CaptureEvents());

    // A page region outside the areas zooms into the top half of the left page.
    tapAt(kLeftHeader);
    EXPECT_TRUE(shown("DetailView"));
    EXPECT_EQ(detailShown(), reader().regionDetail(0).get());
    tap("DetailView/Back");
    EXPECT_FALSE(shown("DetailView"));
    EXPECT_TRUE(reader().canNavigate);

    console_.clear();
    tap("Next");
    EXPECT_EQ(spread(), "16-17");
    EXPECT_EQ(driver_->runtime().scenes().activeScene().find("ClickableArea_14_1"), nullptr);
    EXPECT_TRUE(inOrder({"[DefaultAreaManager]Magazine/Areas/Page16.json not exits!",
                         "No metadata found for page 16"}));
    EXPECT_TRUE(reader().canNavigate);

    tap("Close");
    ASSERT_TRUE(reaches("Interface"));
    EXPECT_TRUE(console_.messages(engine::LogType::Error).empty());
    EXPECT_TRUE(console_.messages(engine::LogType::Exception).empty());
}

// The same road by keys alone: Tab brings the focus to what a tap would reach, Enter clicks it,
// the arrows and the page keys turn spreads, Escape closes the detail view and then the magazine.
TEST_F(MagazineRoadTest, TheSameRoadByKeysAlone) {
    probes_.open();
    reachMainMenu();
    ASSERT_TRUE(focus("Revista"));
    key(engine::KeyCode::Return);
    ASSERT_TRUE(reaches("Revista"));
    ASSERT_TRUE(runUntil([] { return !Navigator::getInstance().isLoading(); }));
    step();
    EXPECT_EQ(spread(), "0-1");

    key(engine::KeyCode::RightArrow);
    EXPECT_EQ(spread(), "2-3");
    key(engine::KeyCode::PageDown);
    key(engine::KeyCode::PageUp);
    EXPECT_EQ(spread(), "2-3");

    ASSERT_TRUE(focus("Field"));
    key(engine::KeyCode::Return);
    driver_->input().next().type("\b7\n");
    steps(3);
    EXPECT_EQ(spread(), "6-7");
    // The keys have left the field again.
    key(engine::KeyCode::LeftArrow);
    EXPECT_EQ(spread(), "4-5");
    key(engine::KeyCode::RightArrow);

    ASSERT_TRUE(focus("NextChapter"));
    key(engine::KeyCode::Return);
    EXPECT_EQ(spread(), "8-9");

    ASSERT_TRUE(focus("Contents"));
    key(engine::KeyCode::Return);
    EXPECT_TRUE(shown("UI/Content"));
    EXPECT_TRUE(reader().BlockPreview());
    ASSERT_TRUE(focus("Entry3"));
    key(engine::KeyCode::Return);
    EXPECT_EQ(spread(), "14-15");
    EXPECT_FALSE(shown("UI/Content"));

    ASSERT_TRUE(focus("ClickableArea_15_1"));
    picture("magazine-focused-area");
    key(engine::KeyCode::Return);
    ASSERT_TRUE(shown("DetailView"));
    EXPECT_FALSE(shown("UI/PageField"));
    EXPECT_FALSE(shown("Close"));
    // The quieted areas are passed by; the arrows turn nothing while the detail is open.
    EXPECT_FALSE(focus("ClickableArea_14_1"));
    key(engine::KeyCode::RightArrow);
    EXPECT_EQ(spread(), "14-15");
    key(engine::KeyCode::Escape);
    EXPECT_FALSE(shown("DetailView"));
    EXPECT_TRUE(shown("UI/PageField"));
    EXPECT_TRUE(shown("Close"));
    EXPECT_TRUE(area("14_1").CaptureEvents());

    // A spread without areas: its page regions take the focus, one opens its detail.
    key(engine::KeyCode::PageDown);
    EXPECT_EQ(spread(), "16-17");
    ASSERT_TRUE(focus("Region0"));
    key(engine::KeyCode::Return);
    ASSERT_TRUE(shown("DetailView"));
    EXPECT_EQ(detailShown(), reader().regionDetail(0).get());
    key(engine::KeyCode::Escape);
    EXPECT_FALSE(shown("DetailView"));
    EXPECT_EQ(activeScene(), "Revista");

    key(engine::KeyCode::Escape);
    ASSERT_TRUE(reaches("Interface"));
    EXPECT_TRUE(console_.messages(engine::LogType::Error).empty());
}

}  // namespace
}  // namespace VeskUtils::Interface::test
