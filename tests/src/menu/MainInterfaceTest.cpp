/*
 * Opens the main menu in scenes the tests write as JSON and checks what it does to overlays,
 * pointer capture, sound layers and navigation. A test writes its scene first, then open() loads
 * it, starts recording navigation events and steps two frames, and only then do taps or direct
 * handler calls follow. Results are read from the recorded events, the console, object visibility
 * and the pending movie configuration. The chapter list and that configuration are static and
 * outlive a scene, so the fixture clears them after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "src/input/MouseEventType.h"
#include "src/menu/MainInterface.h"
#include "src/navigation/ActionList.h"
#include "src/navigation/MovieConfig.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"
#include "src/ui/MessageBox.h"
#include "tests/src/menu/MenuFixture.h"

namespace VeskUtils::Interface::test {
namespace {

using Events::NavigationTargetType;
using InterfacePlayList::ActionList;
using InterfacePlayList::ActionSubType;
using InterfacePlayList::ActionType;
using VeskUtils::Events::MouseEventType;

class MainInterfaceTest : public MenuTest {
protected:
    // Static state would leak into the next test: a leftover movie configuration would break the
    // check that none exists, and a leftover chapter would give auto play something to run.
    // Consume is called only for its effect, so its result is dropped.
    ~MainInterfaceTest() override {
        ActionList::chapters.clear();
        ActionList::currentChapterIndex = -1;
        Video::MovieConfig::Consume();
    }

    // A menu with a settings button and canvas, a table of contents with its button, and a
    // retired version badge.
    void writeMenu(bool hasIntro = true) {
        // Both overlays start inactive, so a later shown() of true can only come from the menu
        // having opened them.
        const engine::Json canvas = {
            {"name", "Settings"}, {"active", false}, {"components", {{{"type", "InstantCanvas"}}}}};
        const engine::Json contents = {
            {"name", "Contents"},
            {"active", false},
            {"components", {{{"type", "Canvas"}}, {{"type", "CuprinsCanvas"}}}}};
        // The menu names its partners by object name, so these strings must match the objects
        // written into the scene below.
        const engine::Json menu = {{"name", "Menu"},
                                   {"components",
                                    {{{"type", "MainInterface"},
                                      {"hasIntro", hasIntro},
                                      {"settingsButton", "Gear"},
                                      {"settingsCanvas", "Settings"},
                                      {"cuprinsButton", "Book"},
                                      {"cuprinsCanvas", "Contents"},
                                      {"messageBox", "MessageBox"},
                                      {"versionIndicator", "Badge"}}}}};
        // The two buttons stand 12 units apart with 2 x 2 colliders: Gear covers x from 5 to 7 and
        // Book x from -7 to -5, so a tap on one cannot hit the other.
        writeSceneWith("Interface", {menu,
                                     button("Gear", {6, 3}),
                                     button("Book", {-6, 3}),
                                     canvas,
                                     contents,
                                     {{"name", "Badge"}},
                                     {{"template", "MessageBox"}}});
    }
    // Looked up anew on each call because a test may reopen the scene, which would leave a stored
    // reference dangling. A scene with a "Menu" object must be open, as the pointer is not
    // checked.
    MainInterface& menu() { return *findObject("Menu")->getComponent<MainInterface>(); }
    bool shown(const std::string& path) { return findObject(path)->activeSelf(); }
};

struct IntroCase {
    // GoogleTest finds this friend by argument-dependent lookup and prints the label in failure
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const IntroCase& c, std::ostream* out) { *out << c.label; }

    const char* label;
    bool playedIntro;
    bool hasIntro;
    bool plays;
};

class TheIntroduction : public MainInterfaceTest, public testing::WithParamInterface<IntroCase> {};

// The settings are written before open(), because the menu decides during the frames that open()
// steps. Of the three cases only playedIntro=false with hasIntro=true plays.
TEST_P(TheIntroduction, PlaysOnlyOnTheFirstRunOfAProductThatHasOne) {
    settings().setPlayedIntro(GetParam().playedIntro);
    writeMenu(GetParam().hasIntro);
    open("Interface");
    if (!GetParam().plays) {
        EXPECT_TRUE(started_.empty());
        EXPECT_FALSE(Video::MovieConfig::Exists());
        return;
    }
    // A fatal check, since the lines below index the first event and would read past an empty
    // vector.
    ASSERT_EQ(started_.size(), 1u);
    EXPECT_EQ(started_[0].targetType, NavigationTargetType::MOVIE);
    EXPECT_EQ(started_[0].navigationTarget, "intro");
    ASSERT_TRUE(Video::MovieConfig::Exists());
    const auto movie = Video::MovieConfig::Consume();
    EXPECT_EQ(movie->targetMovie, "intro.mp4");
    EXPECT_EQ(movie->targetScene, "Interface");
    EXPECT_FALSE(movie->showControlUI);
    EXPECT_TRUE(movie->skipable);
    // The case began with false, so the menu itself has set the flag; this is what keeps the
    // introduction from playing on the next run.
    EXPECT_TRUE(settings().playedIntro());
}

// The label becomes the last part of the test name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, TheIntroduction,
                         testing::Values(IntroCase{"FirstRun", false, true, true},
                                         IntroCase{"SecondRun", true, true, false},
                                         IntroCase{"NoIntroduction", false, false, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(MainInterfaceTest, WakingForgetsTheChapterAndSwitchesTheVersionBadgeOff) {
    ActionList::AddCapitol({{ActionType::MOVIE, "cap1part1", ActionSubType::PART}});
    // A valid index is set before the scene opens, so the -1 found afterwards can only come from
    // the menu waking.
    ActionList::currentChapterIndex = 0;
    writeMenu();
    open("Interface");
    EXPECT_EQ(ActionList::currentChapterIndex, -1);
    EXPECT_FALSE(shown("Badge"));
    EXPECT_TRUE(
        console_.contains("Version indicator is deprecated, please remove it from the scene."));
}

TEST_F(MainInterfaceTest, OneOverlayAtATimeAndThePointerComesBackTwoFramesAfterAClose) {
    writeMenu();
    open("Interface");
    tap("Book");
    EXPECT_TRUE(shown("Contents"));
    EXPECT_FALSE(pointerCapture());
    // The pointer is held while an overlay is up; the settings come by another way.
    menu().settingsButtonClick(nullptr, MouseEventType::CLICK);
    EXPECT_FALSE(shown("Contents"));
    EXPECT_TRUE(shown("Settings"));
    // The menu tracks the overlay now on top, not the one it closed to make room for it.
    EXPECT_EQ(menu().activeCanvas().get(), findObject("Settings")->getComponent<InstantCanvas>());

    // closeMe() hides the canvas and reports the close at once, but the pointer stays held through
    // the first frame and is released in the second. Stepping one frame at a time pins down that
    // delay.
    findObject("Settings")->getComponent<InstantCanvas>()->closeMe();
    driver().step();
    EXPECT_FALSE(pointerCapture());
    driver().step();
    EXPECT_TRUE(pointerCapture());
    EXPECT_FALSE(menu().activeCanvas());
}

TEST_F(MainInterfaceTest, WithOfflineVideosEveryCloseTellsThatTheVideosAreNotDownloaded) {
    // The second true shows that the message is not a one-time notice. The scene is written and
    // opened again in each pass, so every pass starts with closed overlays.
    for (bool offline : {false, true, true}) {
        settings().setOfflineVideoStorage(offline);
        writeMenu();
        open("Interface");
        tap("Gear");
        findObject("Settings")->getComponent<InstantCanvas>()->closeMe();
        driver().step(2);
        // The box is found even while inactive, so the pass without offline videos can check that
        // it stayed hidden.
        const auto* box = findObject("MessageBox")->getComponent<UI::MessageBox>();
        EXPECT_EQ(box->sceneObject().activeSelf(), offline);
        if (offline) {
            EXPECT_EQ(box->currentType, UI::MessageBoxType::OK);
            EXPECT_EQ(box->currentMessage,
                      "Vă rugăm să reporniți aplicația pentru a descărca animațiile.");
            // The message box takes the place of the closed settings as the active overlay, which
            // is why the pointer is still held after the two frames that would otherwise release
            // it.
            EXPECT_EQ(menu().activeCanvas().get(), box);
            EXPECT_FALSE(pointerCapture());
        }
    }
}

TEST_F(MainInterfaceTest, AChangedVolumeReachesOnlyItsOwnLayer) {
    writeMenu();
    open("Interface");
    // No frame is stepped between setting a volume and reading the layer, so the change must
    // arrive within the setter call. Background goes to 0.3 while voice and effects stay at 1;
    // then voice goes to 0.6 and background keeps its 0.3.
    settings().setBackgroundVolume(0.3f);
    const auto sound = Sound::SoundManager::getInstance();
    EXPECT_FLOAT_EQ(sound->getLayerByName(Sound::SoundManager::BACKGROUND)->Volume(), 0.3f);
    EXPECT_FLOAT_EQ(sound->getLayerByName(Sound::SoundManager::VOICE)->Volume(), 1);
    EXPECT_FLOAT_EQ(sound->getLayerByName(Sound::SoundManager::SFX)->Volume(), 1);
    settings().setVoiceVolume(0.6f);
    EXPECT_FLOAT_EQ(sound->getLayerByName(Sound::SoundManager::VOICE)->Volume(), 0.6f);
    EXPECT_FLOAT_EQ(sound->getLayerByName(Sound::SoundManager::BACKGROUND)->Volume(), 0.3f);
}

TEST_F(MainInterfaceTest, AutoPlayRunsTheChosenChapterAndOnlyWarnsWithoutOne) {
    ActionList::AddCapitol({{ActionType::MOVIE, "cap1part1", ActionSubType::PART}});
    writeMenu();
    open("Interface");
    menu().doAutoPlay(nullptr, MouseEventType::CLICK);
    EXPECT_TRUE(started_.empty());
    EXPECT_TRUE(console_.contains("Auto play needs a chosen chapter; none is chosen."));

    // Opening the menu resets the index to -1, so the chapter has to be chosen after open(). Index
    // 0 is the one chapter added above.
    ActionList::currentChapterIndex = 0;
    // A press alone must start nothing; only the CLICK that follows does. Otherwise one tap would
    // start the chapter twice.
    menu().doAutoPlay(nullptr, MouseEventType::DOWN);
    EXPECT_TRUE(started_.empty());
    menu().doAutoPlay(nullptr, MouseEventType::CLICK);
    ASSERT_EQ(started_.size(), 1u);
    EXPECT_EQ(started_[0].targetType, NavigationTargetType::MOVIE);
    // The action name "cap1part1" becomes the file name "cap1part1.mp4". Peek is enough here, as
    // the fixture's destructor consumes the configuration.
    EXPECT_EQ(Video::MovieConfig::Peek()->targetMovie, "cap1part1.mp4");
}

TEST_F(MainInterfaceTest, AUiControlBoundInTheSceneFileRunsAutoPlay) {
    ActionList::AddCapitol({{ActionType::MOVIE, "cap1part1", ActionSubType::PART}});
    // The binding is plain data: the object, the component on it and the method are found by these
    // three strings, so renaming doAutoPlay breaks scene files without a compile error.
    const engine::Json call = {
        {"target", "Menu"}, {"component", "MainInterface"}, {"method", "doAutoPlay"}};
    const engine::Json canvas = {{"name", "Canvas"},
                                 {"components", {{{"type", "Canvas"}}}},
                                 {"children",
                                  {{{"name", "AutoPlay"},
                                    {"components",
                                     {{{"type", "RectTransform"}, {"sizeDelta", {200, 100}}},
                                      {{"type", "Image"}},
                                      {{"type", "EventTrigger"}, {"pointerClick", {call}}}}}}}}};
    // This menu is written without its buttons, canvases and message box, so auto play must work
    // when none of them is set.
    writeSceneWith("Interface",
                   {{{"name", "Menu"}, {"components", {{{"type", "MainInterface"}}}}}, canvas});
    open("Interface");
    ActionList::currentChapterIndex = 0;
    // A UI control is hit through its rectangle in screen coordinates, so the click goes to the
    // centre of that rectangle; tap() aims at a world position and serves the sprite buttons
    // instead.
    driver().input().next().click(
        findObject("Canvas/AutoPlay")->getComponent<engine::RectTransform>()->screenRect().center(),
        1);
    driver().step(2);
    ASSERT_EQ(started_.size(), 1u);
    EXPECT_EQ(started_[0].targetType, NavigationTargetType::MOVIE);
}

}  // namespace
}  // namespace VeskUtils::Interface::test
