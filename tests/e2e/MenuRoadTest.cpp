#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/headless/ScriptPoint.h"
#include "engine/core/Runtime.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "src/data/ISettings.h"
#include "src/data/SettingsFactory.h"
#include "src/input/KeyboardFocus.h"
#include "src/menu/MainInterface.h"
#include "src/navigation/ActionList.h"
#include "src/navigation/Navigator.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"
#include "src/ui/MessageBox.h"
#include "src/ui/ParentalGate.h"
#include "tests/e2e/RoadFixture.h"

namespace VeskUtils::Interface::test {
namespace {

using engine::KeyCode;
using InterfacePlayList::ActionList;
using Navigation::Navigator;
using Strings = std::vector<std::string>;
using UI::MessageBoxButton;
using UI::MessageBoxType;

// The internet check answers at once: the main menu is not held back.
class MenuRoadTest : public RoadTest {
protected:
    // The roads of the menu itself pass the parental gate; the gate's road switches it on.
    MenuRoadTest() {
        probes_.open();
        UI::ParentalGate::SetEnabled(false);
    }

    void reachIdleMenu() {
        reachMainMenu();
        ASSERT_TRUE(runUntil([] { return !Navigator::getInstance().isLoading(); }));
        step();
    }
    // A key pressed and let go, and the frames a click made by the keyboard takes to arrive.
    void pressKey(KeyCode key) {
        driver_->input().next().tapKey(key);
        for (int frame = 0; frame < 4; ++frame) {
            step();
        }
    }
    static Data::ISettings& settings() { return *Data::SettingsFactory::Settings(); }
    bool shown(const std::string& path) const { return object(path).activeSelf(); }
    UI::MessageBox& messageBox() const {
        return *object("MessageBox").getComponent<UI::MessageBox>();
    }
    bool quitAsked() const { return driver_->runtime().quitRequested(); }
    bool focusOn(const std::string& path);
};

TEST_F(MenuRoadTest, TheFirstRunPlaysTheIntroductionWithoutControlsAndEscapeComesBack) {
    firstRun = true;
    start();
    ASSERT_TRUE(reaches("VideoPlayer"));
    ASSERT_TRUE(reaches("Interface"));
    // The menu goes to the introduction once the navigation that brought it is over.
    ASSERT_TRUE(reaches("VideoPlayer"));
    EXPECT_TRUE(settings().playedIntro());
    EXPECT_TRUE(console_.contains("Loading:VideoPlayer"));
    ASSERT_TRUE(runUntil([] { return !Navigator::getInstance().isLoading(); }));
    runFor(0.5);
    EXPECT_FALSE(shown("Screen/ControlBar"));
    picture("menu-1-intro");

    pressKey(KeyCode::Escape);
    ASSERT_TRUE(reaches("Interface"));
    ASSERT_TRUE(runUntil([] { return !Navigator::getInstance().isLoading(); }));
    runFor(1);
    EXPECT_EQ(activeScene(), "Interface");
    EXPECT_EQ(scenes_,
              (Strings{"Startup", "VideoPlayer", "Interface", "VideoPlayer", "Interface"}));
    EXPECT_TRUE(console_.messages(engine::LogType::Error).empty());
}

TEST_F(MenuRoadTest, ASecondRunStaysInTheMenu) {
    reachIdleMenu();
    runFor(2);
    EXPECT_EQ(scenes_, (Strings{"Startup", "VideoPlayer", "Interface"}));
    EXPECT_EQ(ActionList::currentChapterIndex, -1);
    picture("menu-2-main-menu");
}

TEST_F(MenuRoadTest, TheTableOfContentsTheOfflineVideoMessageACountdownAndEscape) {
    reachIdleMenu();
    ASSERT_TRUE(pointerCapture());

    // The table of contents holds the pointer of the menu behind it.
    tap("CuprinsButton");
    EXPECT_TRUE(shown("Cuprins"));
    EXPECT_FALSE(pointerCapture());
    picture("menu-3-table-of-contents");
    tap("Cuprins/Panel/Close");
    runFor(0.1);
    step();
    step();
    EXPECT_TRUE(pointerCapture());

    // With offline videos asked for, closing tells that videos come only after a restart.
    settings().setOfflineVideoStorage(true);
    tap("CuprinsButton");
    tap("Cuprins/Panel/Close");
    runFor(0.2);
    ASSERT_TRUE(shown("MessageBox"));
    EXPECT_EQ(messageBox().currentType, MessageBoxType::OK);
    EXPECT_EQ(messageBox().textField->text(),
              "Vă rugăm să reporniți aplicația pentru a descărca animațiile.");
    EXPECT_FALSE(pointerCapture());
    picture("menu-4-message-box");
    tap("MessageBox/Panel/OK");
    step();
    EXPECT_FALSE(shown("MessageBox"));
    EXPECT_TRUE(pointerCapture());
    settings().setOfflineVideoStorage(false);

    // A question that answers itself: nothing in the menu asks one, so the road does.
    std::vector<MessageBoxButton> answers;
    messageBox().Activate(MessageBoxType::YES_NO_TIMEOUT, "Mai rămâi? %T%", 15);
    messageBox().MessageBoxButtonPressed.add(
        [&](MessageBoxButton button) { answers.push_back(button); });
    EXPECT_NE(messageBox().textField->text().find("15"), std::string::npos);
    runFor(5.05);
    EXPECT_NE(messageBox().textField->text().find("10"), std::string::npos);
    picture("menu-5-countdown");
    runFor(10.2);
    EXPECT_EQ(answers, std::vector<MessageBoxButton>{MessageBoxButton::NO});
    EXPECT_FALSE(shown("MessageBox"));
    EXPECT_TRUE(pointerCapture());

    // Escape in the menu quits.
    EXPECT_FALSE(quitAsked());
    pressKey(KeyCode::Escape);
    EXPECT_TRUE(quitAsked());
    EXPECT_TRUE(console_.messages(engine::LogType::Error).empty());
}

// Every file of the data folder but the logs, with its bytes.
std::map<std::filesystem::path, std::string> dataFiles(const std::filesystem::path& folder) {
    std::map<std::filesystem::path, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() != ".log") {
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return files;
}

TEST_F(MenuRoadTest, TheSettingsStoreOnlyWhatChangedAndCloseStoresNothing) {
    reachIdleMenu();
    const float sfx = settings().sfxVolume();
    const float background = settings().backgroundVolume();
    const auto sound = Sound::SoundManager::getInstance();
    const auto before = dataFiles(data_ / "data");

    tap("SettingsButton");
    ASSERT_TRUE(shown("SettingsCanvas"));
    EXPECT_FALSE(pointerCapture());
    picture("menu-6-settings");
    // The child puts the voice slider at a quarter.
    const engine::Rect track = object("SettingsCanvas/Panel/Voice/Slider")
                                   .getComponent<engine::RectTransform>()
                                   ->screenRect();
    driver_->input().next().click(
        engine::ScriptPoint(engine::Vector2(track.x + track.width * 0.25f, track.center().y)), 1);
    step();
    step();
    tap("SettingsCanvas/Panel/Apply");
    EXPECT_NEAR(settings().voiceVolume(), 0.25f, 0.05f);
    EXPECT_FLOAT_EQ(settings().sfxVolume(), sfx);
    EXPECT_FLOAT_EQ(settings().backgroundVolume(), background);
    EXPECT_NEAR(sound->getLayerByName(Sound::SoundManager::VOICE)->Volume(), 0.25f, 0.05f);
    EXPECT_FLOAT_EQ(sound->getLayerByName(Sound::SoundManager::BACKGROUND)->Volume(), background);
    EXPECT_NE(dataFiles(data_ / "data"), before);
    // Closed 0.1 s after Apply, the pointer back two frames later.
    EXPECT_TRUE(shown("SettingsCanvas"));
    runFor(0.1);
    step();
    EXPECT_FALSE(shown("SettingsCanvas"));
    step();
    step();
    EXPECT_TRUE(pointerCapture());

    // The settings over the table of contents take its place; Close stores nothing.
    tap("CuprinsButton");
    ASSERT_TRUE(shown("Cuprins"));
    object("MainInterface")
        .getComponent<MainInterface>()
        ->settingsButtonClick(nullptr, VeskUtils::Events::MouseEventType::CLICK);
    EXPECT_FALSE(shown("Cuprins"));
    EXPECT_TRUE(shown("SettingsCanvas"));
    const auto applied = dataFiles(data_ / "data");
    tap("SettingsCanvas/Panel/Close");
    runFor(0.2);
    EXPECT_FALSE(shown("SettingsCanvas"));
    EXPECT_EQ(dataFiles(data_ / "data"), applied);
    EXPECT_TRUE(pointerCapture());
}

// What a reading grown-up answers to the gate's sum in words.
int gateAnswer(const std::string& question) {
    static const std::map<std::string, int> numbers = {
        {"șase", 6}, {"șapte", 7}, {"opt", 8}, {"nouă", 9}};
    std::istringstream words(question);
    std::string how, much, first, plus, second;
    words >> how >> much >> first >> plus >> second;
    second.pop_back();  // the question mark
    return numbers.at(first) + numbers.at(second);
}

TEST_F(MenuRoadTest, TheParentalGateRefusesAChildsTapAndLetsAGrownUpIntoTheSettings) {
    UI::ParentalGate::SetEnabled(true);
    reachIdleMenu();
    tap("SettingsButton");
    ASSERT_TRUE(UI::ParentalGate::IsShown());
    EXPECT_FALSE(shown("SettingsCanvas"));
    picture("menu-7-parental-gate");

    // Escape gives up the gate and leaves the application running.
    pressKey(KeyCode::Escape);
    EXPECT_FALSE(UI::ParentalGate::IsShown());
    EXPECT_FALSE(quitAsked());
    EXPECT_TRUE(pointerCapture());

    // A child's taps on the keys are refused; the grown-up's answer opens the settings.
    tap("SettingsButton");
    ASSERT_TRUE(UI::ParentalGate::IsShown());
    tap("ParentalGate/Panel/Key1");
    tap("ParentalGate/Panel/OK");
    EXPECT_TRUE(UI::ParentalGate::IsShown());
    EXPECT_FALSE(shown("SettingsCanvas"));
    const std::string question =
        object("ParentalGate/Panel/Question").getComponent<engine::UiText>()->text();
    for (const char digit : std::to_string(gateAnswer(question))) {
        tap(std::string("ParentalGate/Panel/Key") + digit);
    }
    tap("ParentalGate/Panel/OK");
    EXPECT_FALSE(UI::ParentalGate::IsShown());
    EXPECT_TRUE(shown("SettingsCanvas"));
    EXPECT_FALSE(pointerCapture());
}

// Tab until the ring is around the object, as a user watches the ring move; false when a whole
// round of the screen never reaches it.
bool MenuRoadTest::focusOn(const std::string& path) {
    engine::SceneObject& target = object(path);
    for (int presses = 0; presses < 40; ++presses) {
        if (VeskUtils::Events::KeyboardFocus::current() &&
            VeskUtils::Events::KeyboardFocus::current()->focused() == &target) {
            return true;
        }
        pressKey(KeyCode::Tab);
    }
    return false;
}

TEST_F(MenuRoadTest, TheWholeMenuByKeyboardAlone) {
    reachIdleMenu();
    // The table of contents, opened and closed.
    ASSERT_TRUE(focusOn("CuprinsButton"));
    picture("menu-8-keyboard-focus");
    pressKey(KeyCode::Return);
    ASSERT_TRUE(shown("Cuprins"));
    ASSERT_TRUE(focusOn("Cuprins/Panel/Close"));
    pressKey(KeyCode::Return);
    runFor(0.2);
    EXPECT_TRUE(pointerCapture());

    // The settings: the voice one step down, then Apply.
    const float voice = settings().voiceVolume();
    ASSERT_TRUE(focusOn("SettingsButton"));
    pressKey(KeyCode::Space);
    ASSERT_TRUE(shown("SettingsCanvas"));
    ASSERT_TRUE(focusOn("SettingsCanvas/Panel/Voice/Slider"));
    pressKey(KeyCode::LeftArrow);
    ASSERT_TRUE(focusOn("SettingsCanvas/Panel/Apply"));
    pressKey(KeyCode::Return);
    runFor(0.2);
    EXPECT_FALSE(shown("SettingsCanvas"));
    EXPECT_LT(settings().voiceVolume(), voice);
    EXPECT_TRUE(pointerCapture());

    // The offline video message answered by the keyboard.
    settings().setOfflineVideoStorage(true);
    ASSERT_TRUE(focusOn("CuprinsButton"));
    pressKey(KeyCode::Return);
    ASSERT_TRUE(focusOn("Cuprins/Panel/Close"));
    pressKey(KeyCode::Return);
    runFor(0.2);
    ASSERT_TRUE(shown("MessageBox"));
    ASSERT_TRUE(focusOn("MessageBox/Panel/OK"));
    pressKey(KeyCode::Return);
    step();
    EXPECT_FALSE(shown("MessageBox"));
    settings().setOfflineVideoStorage(false);

    // A chapter by its button, and back by Escape.
    ASSERT_TRUE(focusOn("cap1"));
    pressKey(KeyCode::Return);
    ASSERT_TRUE(reaches("Interface_Capitol"));
    ASSERT_TRUE(runUntil([] { return !Navigator::getInstance().isLoading(); }));
    step();
    pressKey(KeyCode::Escape);
    ASSERT_TRUE(reaches("Interface"));
    ASSERT_TRUE(runUntil([] { return !Navigator::getInstance().isLoading(); }));
    step();

    // Escape in the menu quits.
    pressKey(KeyCode::Escape);
    EXPECT_TRUE(quitAsked());
}

// A lesson whose video is not in the package: the player finds nothing to play and the main
// menu comes behind the loading screen, not refused while the player's own navigation fades out.
TEST_F(MenuRoadTest, ALessonWhoseVideoIsMissingReturnsToTheMainMenu) {
    reachIdleMenu();
    ActionList::chapters[0]->actions[0].target = "missing1";
    tap("cap1");
    ASSERT_TRUE(reaches("Interface_Capitol"));
    ASSERT_TRUE(runUntil([] { return !Navigator::getInstance().isLoading(); }));
    step();
    takeTimeline();
    tap("Play");
    ASSERT_TRUE(reaches("VideoPlayer"));
    ASSERT_TRUE(reaches("Interface"));
    EXPECT_EQ(loadingScreenAlpha(), 1);
    ASSERT_TRUE(runUntil([] { return !Navigator::getInstance().isLoading(); }));
    EXPECT_EQ(takeTimeline(),
              (Strings{"faded in", "scene VideoPlayer", "complete MOVIE ", "faded out", "faded in",
                       "scene Interface", "complete MOVIE ", "faded out"}));
    EXPECT_TRUE(console_.contains("Error playing video:LoadFailed"));
    EXPECT_FALSE(console_.contains("Could not load level"));
}

}  // namespace
}  // namespace VeskUtils::Interface::test
