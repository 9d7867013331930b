/*
 * Checks the single-purpose menu buttons: loading a scene, quitting, closing a game, and opening
 * folders or links. A test usually opens a scene with one button carrying the component, then taps
 * it or presses Escape and reads the result from the recorded events, the active scene, the quit
 * request or the console. Buttons that load a scene need runUntilIdle() after the tap, as the load
 * goes on beyond the frames that the tap itself steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Paths.h"
#include "engine/platform/UrlOpener.h"
#include "src/common/ProductSettings.h"
#include "src/menu/FolderButton.h"
#include "src/menu/SiteButton.h"
#include "src/navigation/ActionList.h"
#include "src/ui/ParentalGate.h"
#include "tests/src/menu/MenuFixture.h"

namespace VeskUtils::Interface::test {
namespace {

using engine::KeyCode;
using Events::NavigationTargetType;
using InterfacePlayList::ActionList;
using InterfacePlayList::ActionSubType;
using InterfacePlayList::ActionType;
using InterfacePlayList::InterfaceAction;

class MenuButtonsTest : public MenuTest {
protected:
    MenuButtonsTest() { useLoadingScreen(); }
    // The chapter list is static, so a chapter left here would change the test that expects none
    // to be chosen.
    ~MenuButtonsTest() override {
        ActionList::chapters.clear();
        ActionList::currentChapterIndex = -1;
    }
    // A scene with one button "Button" carrying the component.
    void openWith(const engine::Json& component) {
        writeSceneWith("Scene", {button("Button", {0, 0}, {component})});
        open("Scene");
    }
    // Quitting is only a request on the runtime, so the test process lives on and can read it.
    bool quitAsked() { return driver().runtime().quitRequested(); }
};

// With no sceneToLoad the object's own name decides: the button "Target" logs "Loading:Target" and
// ends in the scene "Target".
TEST_F(MenuButtonsTest, ASceneLoaderButtonWithoutASceneLoadsTheSceneOfItsName) {
    writeSceneWith("Scene", {button("Target", {0, 0}, {{{"type", "SceneLoaderButton"}}}),
                             button("Other", {5, 0},
                                    {{{"type", "SceneLoaderButton"}, {"sceneToLoad", " "}}})});
    open("Scene");
    tap("Target");
    runUntilIdle();
    EXPECT_EQ(activeScene(), "Target");
    EXPECT_TRUE(console_.contains("Loading:Target"));
}

// The parameter picks the input: true presses Escape, false taps the button.
class TheCloseButton : public MenuButtonsTest, public testing::WithParamInterface<bool> {};

TEST_P(TheCloseButton, QuitsOnAClickAndOnEscape) {
    openWith({{"type", "InterfaceCloseButton"}});
    // Rules out a quit asked for by merely opening the scene, which would make the final check
    // pass without any input.
    ASSERT_FALSE(quitAsked());
    if (GetParam()) {
        pressKey(KeyCode::Escape);
    } else {
        tap("Button");
    }
    EXPECT_TRUE(quitAsked());
}

INSTANTIATE_TEST_SUITE_P(Cases, TheCloseButton, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Escape" : "Click"; });

// One closing of a game: index is the playlist position before it, after the position expected
// once it is done.
struct CloseCase {
    friend void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.label; }

    const char* label;
    std::vector<InterfaceAction> actions;
    int index;
    int after;
};

class AGameCloseButton : public MenuButtonsTest, public testing::WithParamInterface<CloseCase> {};

// The playlist has moved past the game by the time it can be closed; closing makes the game's own
// action current again and returns to the chapter map, once, however often Escape is pressed.
TEST_P(AGameCloseButton, StepsBackToTheGameAndReturnsToTheChapterMapOnce) {
    // AddCapitol returns the index of the new chapter, which is made current at once. This has to
    // precede the opening of the scene, so that the button finds a chapter to step back in.
    ActionList::currentChapterIndex = ActionList::AddCapitol(GetParam().actions);
    ActionList::currentChapter()->currentIndex = GetParam().index;
    openWith({{"type", "GameCloseButton"}});
    // Three requests to close, but one step back and one navigation event. In PastTheMarkers a
    // second step would move from 1 to 0 and fail the check.
    pressKey(KeyCode::Escape);
    pressKey(KeyCode::Escape);
    tap("Button");
    EXPECT_EQ(ActionList::currentChapter()->currentIndex, GetParam().after);
    ASSERT_EQ(started_.size(), 1u);
    EXPECT_EQ(started_[0].targetType, NavigationTargetType::CAPITOL);
}

// The game stands at index 1 with two NONE markers behind it, at 2 and 3, so an index of 4 is one
// past the end.
const std::vector<InterfaceAction> kChapter = {
    {ActionType::MOVIE, "cap1part1", ActionSubType::PART},
    {ActionType::GAME, "cap1game1", ActionSubType::NONE},
    {ActionType::NONE, "marker1", ActionSubType::NONE},
    {ActionType::NONE, "marker2", ActionSubType::NONE},
};

// The step goes back at least one place, then on over NONE actions, and stops at 0. From 4 it
// passes the markers at 3 and 2 and reaches the game at 1. In MarkersFirst it goes from 1 to 0 and
// stays there, although that action is a marker.
INSTANTIATE_TEST_SUITE_P(Cases, AGameCloseButton,
                         testing::Values(CloseCase{"OneBack", kChapter, 2, 1},
                                         CloseCase{"PastTheMarkers", kChapter, 4, 1},
                                         CloseCase{"NeverBelowTheFirst", kChapter, 0, 0},
                                         CloseCase{"MarkersFirst",
                                                   {{ActionType::NONE, "m", ActionSubType::NONE},
                                                    {ActionType::GAME, "g1", ActionSubType::NONE}},
                                                   1,
                                                   0}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(MenuButtonsTest, AGameCloseButtonWithoutAChosenChapterGoesToTheMainMenu) {
    openWith({{"type", "GameCloseButton"}});
    tap("Button");
    runUntilIdle();
    EXPECT_EQ(activeScene(), "Interface");
    // The main menu is loaded directly as a scene, so no navigation start event is recorded.
    EXPECT_TRUE(started_.empty());
    EXPECT_TRUE(console_.contains("No chapter is chosen; closing the game for the main menu."));
}

TEST_F(MenuButtonsTest, TheSimpleMenusCloseButtonGoesToTheMainMenuOnce) {
    openWith({{"type", "CustomGameCloseButton"}});
    pressKey(KeyCode::Escape);
    pressKey(KeyCode::Escape);
    tap("Button");
    runUntilIdle();
    EXPECT_EQ(activeScene(), "Interface");
    // The active scene alone would not show a repeated load; counting the log line proves that the
    // later Escape and the tap were ignored.
    EXPECT_EQ(console_.count("Loading:Interface"), 1u);
}

TEST_F(MenuButtonsTest, TheFolderButtonHidesItselfAndNamesTheFolderBesideTheDataFolder) {
    openWith({{"type", "FolderButton"}});
    auto* folder = findObject("Button");
    EXPECT_FALSE(folder->activeSelf());
    // The folder is a sibling of the data folder, not inside it: for data in "/a/data" it is
    // "/a/Resurse".
    EXPECT_EQ(folder->getComponent<FolderButton>()->folder(),
              engine::Paths::persistentData().parent_path() / "Resurse");
}

// The opener cannot start here, so each attempt leaves its warning and nothing opens. The
// parental gate in front of the links is switched off: it has tests of its own.
class LinkButtonTest : public MenuButtonsTest {
protected:
    // The opener program is shared by the whole process, so the old value is saved before it is
    // replaced and is put back in the destructor.
    LinkButtonTest() : saved_(engine::UrlOpener::program()) {
        engine::UrlOpener::setProgram((data_ / "no-opener").string());
        UI::ParentalGate::SetEnabled(false);
    }
    ~LinkButtonTest() override { engine::UrlOpener::setProgram(saved_); }
    // Attempts are counted by their warnings in the console, since a failed start leaves nothing
    // else to observe.
    std::size_t attempts() const { return console_.count("to open an address"); }

    std::string saved_;
};

TEST_F(LinkButtonTest, TheSiteButtonOpensThePublishersSiteOnAClick) {
    openWith({{"type", "SiteButton"}});
    EXPECT_EQ(findObject("Button")->getComponent<SiteButton>()->url,
              ProductSettings::get().webSite);
    // Opening the scene must not open the address by itself; only the tap brings the count to one.
    EXPECT_EQ(attempts(), 0u);
    tap("Button");
    EXPECT_EQ(attempts(), 1u);
}

TEST_F(LinkButtonTest, TheStoreButtonOpensTheStorePageOnAClick) {
    openWith({{"type", "PlayStoreButton"}});
    tap("Button");
    EXPECT_EQ(attempts(), 1u);
}

}  // namespace
}  // namespace VeskUtils::Interface::test
