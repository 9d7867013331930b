/*
 * Puts an action behind the parental gate and checks which answers let it run. ask() hands over an
 * action that only counts its runs; the tests then answer through the on-screen keys or the
 * keyboard, and compare the count, the gate's visibility and whether mouse events are captured.
 * answer() solves the question by reading its words from the screen, so no test depends on which
 * numbers were drawn.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "engine/platform/SettingsFile.h"
#include "src/ui/ParentalGate.h"
#include "tests/src/ui/UiSceneFixture.h"

namespace VeskUtils::Interface::UI::test {
namespace {

class ParentalGateTest : public UiSceneFixture {
protected:
    int ran = 0;

    // The switch is static and outlasts a test, and one test turns it off, so each test begins by
    // turning it on.
    ParentalGateTest() { ParentalGate::SetEnabled(true); }

    void ask() {
        ParentalGate::RunAfterGate([this] { ++ran; });
        driver.step();
    }
    // Dereferences the result of find, so call it only while the gate is in the scene.
    engine::SceneObject& gate() {
        return *driver.runtime().scenes().activeScene().find(ParentalGate::kTemplateName);
    }
    engine::SceneObject& key(const std::string& name) { return *gate().find("Panel/" + name); }
    std::string text(const std::string& path) {
        return key(path).getComponent<engine::UiText>()->text();
    }
    // What a reading grown-up answers.
    int answer() {
        // For a question ending in "șase plus nouă?" the sum is 6 + 9 = 15. Any other number word
        // makes at() throw, which fails the test.
        static const std::map<std::string, int> numbers = {
            {"șase", 6}, {"șapte", 7}, {"opt", 8}, {"nouă", 9}};
        std::istringstream words(text("Question"));
        std::string cat, fac, first, plus, second;
        words >> cat >> fac >> first >> plus >> second;
        // Relies on the mark being a single byte joined to the last word; otherwise the lookup
        // below would miss.
        second.pop_back();  // the question mark
        return numbers.at(first) + numbers.at(second);
    }
    // Taps from the left, so 15 presses Key1 and then Key5.
    void tapDigits(int number) {
        for (const char digit : std::to_string(number)) {
            tap(key(std::string("Key") + digit));
        }
    }
};

TEST_F(ParentalGateTest, AGrownUpsAnswerRunsTheActionAndGivesThePointerBack) {
    ask();
    EXPECT_TRUE(ParentalGate::IsShown());
    EXPECT_FALSE(capture());
    EXPECT_EQ(text("Answer/Text"), "_ _");
    picture("parental-gate");
    tapDigits(answer());
    EXPECT_EQ(ran, 0);
    tap(key("OK"));
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(ParentalGate::IsShown());
    EXPECT_TRUE(capture());
}

TEST_F(ParentalGateTest, TapsOfAChildAreRefusedWithANewQuestion) {
    ask();
    const int right = answer();
    // Builds a number that is sure to be wrong: 11, or 21 when 11 is the right answer.
    tap(key(right == 11 ? "Key2" : "Key1"));
    tap(key("Key1"));
    tap(key("Key1"));  // a third digit does not fit
    EXPECT_EQ(text("Answer/Text"), right == 11 ? "2 1" : "1 1");
    // The field is blank after these two, so the third OK below sends an empty answer, and that
    // counts as wrong too.
    tap(key("OK"));
    tap(key("OK"));
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(ParentalGate::IsShown());
    EXPECT_EQ(text("Feedback"), "Răspuns greșit. Încercați din nou.");
    EXPECT_EQ(text("Answer/Text"), "_ _");
    tap(key("OK"));  // the third wrong answer gives up
    EXPECT_FALSE(ParentalGate::IsShown());
    EXPECT_TRUE(capture());
    EXPECT_EQ(ran, 0);
    ask();  // opened again: the count starts anew
    tap(key("OK"));
    EXPECT_TRUE(ParentalGate::IsShown());
}

TEST_F(ParentalGateTest, TheKeyboardAnswersAndErases) {
    ask();
    driver.input().next().type("9");
    driver.step();
    driver.input().next().tapKey(engine::KeyCode::Backspace);
    driver.step(2);
    EXPECT_EQ(text("Answer/Text"), "_ _");
    driver.input().next().type(std::to_string(answer()));
    driver.step();
    driver.input().next().tapKey(engine::KeyCode::Return);
    driver.step(2);
    EXPECT_EQ(ran, 1);
}

TEST_F(ParentalGateTest, EscapeClosesTheGateAndIsTheGatesThatFrame) {
    ask();
    // The right answer is typed but not confirmed, so the count of 0 below shows that closing
    // never runs the action.
    tapDigits(answer());
    driver.input().next().tapKey(engine::KeyCode::Escape);
    driver.step();
    EXPECT_FALSE(ParentalGate::IsShown());
    // Still true in the frame that closed the gate, although IsShown is already false; one frame
    // later the key is free again.
    EXPECT_TRUE(ParentalGate::TakesEscape());
    EXPECT_TRUE(capture());
    driver.step();
    EXPECT_FALSE(ParentalGate::TakesEscape());
    EXPECT_EQ(ran, 0);
    ask();  // asked again: a fresh question, nothing typed
    EXPECT_EQ(text("Answer/Text"), "_ _");
    tap(key("Close"));
    EXPECT_FALSE(ParentalGate::IsShown());
    EXPECT_EQ(ran, 0);
}

TEST_F(ParentalGateTest, SwitchedOffTheActionRunsAtOnce) {
    ParentalGate::SetEnabled(false);
    ParentalGate::RunAfterGate([this] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(ParentalGate::IsShown());
    // With the gate off, no gate object is made at all.
    EXPECT_EQ(driver.runtime().scenes().activeScene().find(ParentalGate::kTemplateName), nullptr);
}

TEST_F(ParentalGateTest, TheProductShipsItSwitchedOn) {
    // The constructor has already called SetEnabled(true), so the settings are forgotten first;
    // otherwise the check could meet that value instead of the shipped one.
    engine::SettingsFile::forgetAll();
    EXPECT_TRUE(engine::SettingsFile::named(ParentalGate::kSettingsName).boolean("enabled"));
}

}  // namespace
}  // namespace VeskUtils::Interface::UI::test
