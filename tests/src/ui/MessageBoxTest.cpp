/*
 * Checks the life of a message box: which buttons each type shows, how the countdown fills its
 * text, when an answer is reported, and when the pointer is given back. show() activates the box,
 * adds a recording listener and runs one frame. A press or a time-out is reported a frame later,
 * so the tests step the driver before reading answers, and capture() is false while a box is open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "src/ui/MessageBox.h"
#include "tests/src/ui/UiSceneFixture.h"

namespace VeskUtils::Interface::UI::test {
namespace {

class MessageBoxTest : public UiSceneFixture {
protected:
    // The order matters: box is taken from root, so root has to be declared first.
    engine::SceneObject& root = make("MessageBox");
    MessageBox& box = *root.getComponent<MessageBox>();
    std::vector<MessageBoxButton> answers;
    std::vector<double> answeredAt;

    void show(MessageBoxType type, const std::string& message, int seconds = 0) {
        box.Activate(type, message, seconds);
        // Activate() drops earlier listeners, so this one is added after it. Showing the box again
        // therefore does not record an answer twice.
        box.MessageBoxButtonPressed.add([this](MessageBoxButton pressed) {
            answers.push_back(pressed);
            answeredAt.push_back(engine::Time::time());
        });
        driver.step();
    }
    std::string shown() const { return box.textField->text(); }
    // Looks at the whole chain of parents, so a button in a hidden box counts as not shown.
    bool shownButton(const engine::Ref<engine::Button>& button) const {
        return button->sceneObject().activeInHierarchy();
    }
};

TEST_F(MessageBoxTest, ACountdownShowsTheSecondsLeftAndAnswersNoAtZero) {
    const double shownAt = engine::Time::time();
    show(MessageBoxType::YES_NO_TIMEOUT, "Mai ai %T% secunde (%T%)", 15);
    EXPECT_FALSE(capture());
    EXPECT_EQ(shown(), "Mai ai 15 secunde (15)");
    EXPECT_TRUE(shownButton(box.yesButton));
    EXPECT_TRUE(shownButton(box.noButton));
    EXPECT_FALSE(shownButton(box.okButton));
    picture("message-box-countdown");
    driver.runFor(1);
    EXPECT_EQ(shown(), "Mai ai 14 secunde (14)");
    EXPECT_TRUE(driver.runUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector{MessageBoxButton::NO});
    EXPECT_EQ(shown(), "Mai ai 0 secunde (0)");
    EXPECT_NEAR(answeredAt[0] - shownAt, 15, 0.1);
    EXPECT_TRUE(capture());
    EXPECT_FALSE(root.activeSelf());
}

TEST_F(MessageBoxTest, APressIsReportedOneFrameLaterAndStopsTheCountdown) {
    show(MessageBoxType::YES_NO_TIMEOUT, "%T%", 5);
    driver.runFor(2);
    tap(box.yesButton->sceneObject());
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(capture());
    driver.step();
    EXPECT_EQ(answers, std::vector{MessageBoxButton::YES});
    EXPECT_TRUE(capture());
    EXPECT_FALSE(root.activeSelf());
    // Three of the five seconds were left at the press. Ten more would let a countdown that was
    // still running add a second answer.
    driver.runFor(10);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(MessageBoxTest, AnOkBoxShowsOnlyOkAndAYesNoBoxWaitsForAnAnswer) {
    show(MessageBoxType::OK, "Vă rugăm să reporniți aplicația pentru a descărca animațiile.");
    EXPECT_FALSE(shownButton(box.yesButton));
    EXPECT_FALSE(shownButton(box.noButton));
    EXPECT_TRUE(shownButton(box.okButton));
    picture("message-box-ok");
    tap(box.okButton->sceneObject());
    driver.step();
    EXPECT_EQ(answers, std::vector{MessageBoxButton::OK});

    show(MessageBoxType::YES_NO, "Sigur?");
    EXPECT_TRUE(root.activeSelf());
    EXPECT_TRUE(shownButton(box.noButton));
    driver.runFor(60);
    // The list still holds the earlier OK, so a size of 1 means that a minute without a press
    // brought no answer.
    EXPECT_EQ(answers.size(), 1u);
    tap(box.noButton->sceneObject());
    driver.step();
    EXPECT_EQ(answers.back(), MessageBoxButton::NO);
}

TEST_F(MessageBoxTest, ListenersAddedBeforeShowingAreDropped) {
    bool early = false;
    box.MessageBoxButtonPressed.add([&](MessageBoxButton) { early = true; });
    show(MessageBoxType::OK, "OK?");
    tap(box.okButton->sceneObject());
    driver.step();
    EXPECT_FALSE(early);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(MessageBoxTest, AForcedCloseIsRefusedWithAWarning) {
    show(MessageBoxType::YES_NO, "?");
    // The call leaves the box open and the pointer taken; only a warning comes of it.
    box.closeMe();
    driver.step();
    EXPECT_TRUE(root.activeSelf());
    EXPECT_FALSE(capture());
    EXPECT_TRUE(console.contains("Messagebox cannot be force closed!"));
}

TEST_F(MessageBoxTest, ACountdownWithNoTimeLeftAnswersNoAtOnce) {
    // Zero and negative times both count as run out, so the single frame inside show() is enough
    // for the answer.
    for (const int seconds : {0, -3}) {
        answers.clear();
        show(MessageBoxType::YES_NO_TIMEOUT, "%T%", seconds);
        EXPECT_EQ(answers, std::vector{MessageBoxButton::NO}) << seconds;
        EXPECT_TRUE(capture());
    }
}

TEST_F(MessageBoxTest, ShowingAgainStopsTheOldCountdown) {
    show(MessageBoxType::YES_NO_TIMEOUT, "%T%", 3);
    driver.runFor(1);
    show(MessageBoxType::YES_NO, "Alta întrebare");
    // Two seconds of the first countdown were left, so five would have brought its NO answer if it
    // were still running.
    driver.runFor(5);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(shown(), "Alta întrebare");
    EXPECT_TRUE(root.activeSelf());
}

TEST_F(MessageBoxTest, TwoAnswersInOneFrameAreReportedOnce) {
    show(MessageBoxType::YES_NO_TIMEOUT, "%T%", 1);
    // The time-out and a press land in the same frame.
    driver.runUntil([&] { return box.currentTime == 0; });
    // The countdown has just reached zero and its NO is not reported yet. The first answer wins,
    // and the three frames leave room for a wrongly kept second report.
    box.answer(MessageBoxButton::YES);
    driver.step(3);
    EXPECT_EQ(answers, std::vector{MessageBoxButton::NO});
}

TEST_F(MessageBoxTest, ABoxHiddenBeforeItsAnswerGivesThePointerBack) {
    show(MessageBoxType::YES_NO, "?");
    tap(box.yesButton->sceneObject());
    // The press is still waiting to be reported when the box is hidden. That drops the answer, but
    // the pointer must be released all the same.
    root.setActive(false);
    driver.step(3);
    EXPECT_TRUE(capture());
    EXPECT_TRUE(answers.empty());
}

TEST_F(MessageBoxTest, TheTemplateMakesTheBoxHiddenWithItsParts) {
    // Nothing has called show() yet, so this is the state in which the template leaves the box.
    EXPECT_FALSE(root.activeSelf());
    EXPECT_EQ(box.textField->sceneObject().name(), "Text");
    EXPECT_TRUE(capture());
}

}  // namespace
}  // namespace VeskUtils::Interface::UI::test
