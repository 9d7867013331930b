/*
 * Drives the message box, the parental gate and the settings canvas with key presses alone. The
 * tests move the focus with Tab or arrows, read it back as an object path, and press Return or
 * Space on the focused control. They then check the result: an answer, a callback that ran, or
 * settings that were applied.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/QualitySettings.h"
#include "src/input/KeyboardFocus.h"
#include "src/ui/CaptionDisplay.h"
#include "src/ui/MessageBox.h"
#include "src/ui/ParentalGate.h"
#include "src/ui/SettingsCanvas.h"
#include "tests/src/ui/FreshSettings.h"
#include "tests/src/ui/UiSceneFixture.h"

namespace VeskUtils::Interface::UI::test {
namespace {

using engine::KeyCode;

// The dialogs used by keyboard alone.
class KeyboardUseTest : public UiSceneFixture {
protected:
    void press(KeyCode key) {
        // The tap is queued for the coming input frame, so nothing happens until the driver steps.
        driver.input().next().tapKey(key);
        driver.step(2);
    }
    // Gives an empty string both when there is no focus object and when nothing is focused.
    std::string focused() {
        const auto* focus = Events::KeyboardFocus::current();
        return focus && focus->focused() ? focus->focused()->path() : "";
    }
    // Tab until the focus is on the object at `path`; false when it never comes.
    bool tabTo(const std::string& path) {
        // The limit turns a control that cannot be reached into a failed test instead of an
        // endless loop. Tab is pressed before the first comparison, so a control that already has
        // the focus is left first.
        for (int i = 0; i < 30; ++i) {
            press(KeyCode::Tab);
            if (focused() == path) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(KeyboardUseTest, AMessageBoxIsAnsweredByKeys) {
    MessageBox& box = *make("MessageBox").getComponent<MessageBox>();
    box.Activate(MessageBoxType::YES_NO, "Sigur?", 0);
    std::vector<MessageBoxButton> answers;
    // Added after Activate(), which drops the listeners that were there before.
    box.MessageBoxButtonPressed.add([&](MessageBoxButton b) { answers.push_back(b); });
    driver.step();
    press(KeyCode::Tab);
    EXPECT_EQ(focused(), "MessageBox(Clone)/Panel/Yes");
    press(KeyCode::RightArrow);
    EXPECT_EQ(focused(), "MessageBox(Clone)/Panel/No");
    press(KeyCode::Return);
    driver.step(2);
    EXPECT_EQ(answers, std::vector{MessageBoxButton::NO});
    EXPECT_FALSE(box.sceneObject().activeSelf());
    EXPECT_EQ(focused(), "");
}

TEST_F(KeyboardUseTest, TheGateIsPassedByTypingAndTheFocusedOk) {
    ParentalGate::SetEnabled(true);
    // A counter rather than a flag, so that a callback run twice would fail too.
    int ran = 0;
    ParentalGate::RunAfterGate([&] { ++ran; });
    driver.step();
    engine::SceneObject& gate = *driver.runtime().scenes().activeScene().find("ParentalGate");
    ASSERT_TRUE(tabTo("ParentalGate/Panel/OK"));
    const std::string question =
        gate.find("Panel/Question")->getComponent<engine::UiText>()->text();
    const std::vector<std::pair<std::string, int>> words = {
        {"șase", 6}, {"șapte", 7}, {"opt", 8}, {"nouă", 9}};
    // Solves the question by adding the number words found in it: one with "șapte" and "nouă"
    // gives 7 + 9 = 16.
    int sum = 0;
    for (const auto& [word, value] : words) {
        for (auto at = question.find(word); at != std::string::npos;
             at = question.find(word, at + 1)) {
            // A word counts only when a space or question mark follows, so the "opt" at the start
            // of "optsprezece" adds 0. For a word at the very end, indexing at the string's size
            // gives a null character, which is valid and counts as no match.
            const bool whole =
                question[at + word.size()] == ' ' || question[at + word.size()] == '?';
            sum += whole ? value : 0;
        }
    }
    // The digits are typed while OK has the focus, so the gate must take them without its input
    // being focused.
    driver.input().next().type(std::to_string(sum));
    driver.step();
    press(KeyCode::Return);
    driver.step(2);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(ParentalGate::IsShown());
}

class KeyboardSettingsTest : public KeyboardUseTest {
protected:
    // Built after the base fixture and destroyed before it, so the settings come and go while the
    // driver exists.
    FreshSettings settings;
};

TEST_F(KeyboardSettingsTest, TheSettingsAreChangedAndAppliedByKeys) {
    engine::SceneObject& root = make("SettingsCanvas");
    root.getComponent<SettingsCanvas>()->Activate();
    driver.step();
    // Read before any key press, as the starting point for the one step of 0.1 that the left arrow
    // takes off.
    const float voice = (*settings).voiceVolume();
    ASSERT_TRUE(tabTo("SettingsCanvas(Clone)/Panel/Voice/Slider"));
    press(KeyCode::LeftArrow);
    picture("settings-canvas-keyboard");
    ASSERT_TRUE(tabTo("SettingsCanvas(Clone)/Panel/Quality/Option/Left"));
    press(KeyCode::Space);
    driver.step(2);
    ASSERT_TRUE(tabTo("SettingsCanvas(Clone)/Panel/Apply"));
    press(KeyCode::Return);
    driver.runFor(0.2);
    EXPECT_NEAR((*settings).voiceVolume(), voice - 0.1f, 0.001f);
    // One press of the left option button lowers the quality by one level from the default of a
    // first start.
    EXPECT_EQ((*settings).QualityLevel(), engine::QualitySettings::defaultLevel() - 1);
    EXPECT_FALSE(root.activeSelf());
}

TEST_F(KeyboardSettingsTest, TheParentsSwitchesAreTurnedByKeys) {
    engine::SceneObject& root = make("SettingsCanvas");
    root.getComponent<SettingsCanvas>()->Activate();
    driver.step();
    for (const char* row : {"Captions", "ResumeLessons"}) {
        ASSERT_TRUE(tabTo(std::string("SettingsCanvas(Clone)/Panel/") + row + "/Option/Left"));
        press(KeyCode::Space);
        driver.step(2);
    }
    ASSERT_TRUE(tabTo("SettingsCanvas(Clone)/Panel/Apply"));
    press(KeyCode::Return);
    driver.runFor(0.2);
    EXPECT_FALSE(CaptionDisplay::enabled());
    // Starts as true, so the check below passes only if the stored value was really read as false.
    bool resumes = true;
    (*settings).GetCustom(SettingsCanvas::kResumeLessonsSetting, resumes);
    EXPECT_FALSE(resumes);
    EXPECT_FALSE(root.activeSelf());
}

}  // namespace
}  // namespace VeskUtils::Interface::UI::test
