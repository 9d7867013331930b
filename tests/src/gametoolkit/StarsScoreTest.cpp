/*
 * Plays question and answer rounds against a game script and checks the percentage, the stars
 * derived from it and the way the game ends. Answers go in through RegisterQuestion and
 * RegisterAnswer, die() turns them into a score, and StarsScoreHelper holds the result as static
 * state. The star rule is also tested alone at its boundaries, and misuse is recognised by return
 * values and log messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "src/gametoolkit/DefaultStarsScoreGeter.h"
#include "src/gametoolkit/StarsMainGameScript.h"
#include "src/gametoolkit/StarsScoreHelper.h"
#include "tests/support/app/AppFixture.h"

namespace VeskUtils::Interface::test {
namespace {

class StarsGame final : public StarsMainGameScript<int> {};

class StarsScoreTest : public AppTest {
protected:
    // Both scenes are written before the game starts, so that ending it has an Outro to load. The
    // score getter is static and would carry over from an earlier test, hence the reset.
    StarsScoreTest() {
        writeSceneWith("cap9game1");
        writeSceneWith("Outro");
        driver().loadScene("cap9game1");
        newGame();
        StarsScoreHelper::ResetScoreGeter();
    }

    // Replaces game_ with a new component, so each case starts with fresh counts and a die() that
    // has not been used. The scene object holds the component; game_ only points to it.
    void newGame() {
        game_ = &driver()
                     .runtime()
                     .scenes()
                     .activeScene()
                     .createObject("Game")
                     .addComponent<StarsGame>();
    }

    // Each question's answers in order: true for a right one.
    void play(const std::vector<std::vector<bool>>& questions) {
        // Answer numbers run on across the questions, so no number comes twice within one call.
        int answer = 0;
        for (const auto& answers : questions) {
            game_->RegisterQuestion();
            for (bool good : answers) {
                game_->RegisterAnswer(++answer, good);
            }
        }
    }

    StarsGame* game_ = nullptr;
};

TEST_F(StarsScoreTest, ScoresTheShareOfFirstAnswersRightAndTurnsItIntoStars) {
    struct Case {
        const char* name;
        std::vector<std::vector<bool>> questions;
        int score;
        int stars;
    };
    // The score is the rounded percentage of questions whose first answer was right: 2 of 3 is
    // 66.7 and gives 67, 1 of 6 is 16.7 and gives 17, which just reaches 50 stars. 1 of 8 is 12.5
    // and gives 12. With no questions the score is 0.
    const std::vector<Case> cases = {
        {"good, bad, good", {{true}, {false}, {true}}, 67, 75},
        {"two, one good", {{true}, {false}}, 50, 75},
        {"one, none good", {{false}}, 0, 0},
        {"six, one good", {{true}, {false}, {false}, {false}, {false}, {false}}, 17, 50},
        {"eight, one good: 12.5 halves to even",
         {{true}, {false}, {false}, {false}, {false}, {false}, {false}, {false}},
         12,
         0},
        {"a wrong first answer, then the right one", {{false, true}, {true}}, 50, 75},
        {"nothing asked", {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        newGame();
        play(c.questions);
        game_->die();
        // LastScore is the percentage, while GetScore() is the star value made from it.
        EXPECT_EQ(StarsScoreHelper::LastScore, c.score);
        EXPECT_EQ(StarsScoreHelper::GetScore(), c.stars);
        EXPECT_TRUE(driver().logContains("GAME DONE WITH SCORE: " + std::to_string(c.stars) +
                                         " out of 100, should load outro screen"));
    }
}

TEST_F(StarsScoreTest, TheStarRuleHasItsBoundaries) {
    DefaultStarsScoreGeter rule;
    // The value changes at 17, 50 and 83; each threshold is tested together with the number just
    // below it.
    const std::vector<std::pair<int, int>> cases = {{-5, 0},  {16, 0},  {17, 50},  {49, 50},
                                                    {50, 75}, {82, 75}, {83, 100}, {100, 100}};
    for (const auto& [score, stars] : cases) {
        EXPECT_EQ(rule.GetScore(score), stars) << score;
    }
}

TEST_F(StarsScoreTest, ARightAnswerAfterAWrongOneDoesNotCountAndWarns) {
    game_->RegisterQuestion();
    EXPECT_TRUE(game_->RegisterAnswer(1, false));
    EXPECT_FALSE(game_->RegisterAnswer(2, true));
    EXPECT_FALSE(game_->RegisterAnswer(1, false));
    // Answer 1 was given twice but is listed once, and the late right answer leaves the count at
    // 0.
    EXPECT_EQ(game_->badAnswers, std::vector<int>{1});
    EXPECT_EQ(game_->goodAnswerCount, 0);
    EXPECT_TRUE(driver().logContains(
        "Did not register good answer, since one was already registered for this question!"));
}

TEST_F(StarsScoreTest, AnAnswerBeforeAnyQuestionIsAnError) {
    EXPECT_FALSE(game_->RegisterAnswer(1, true));
    EXPECT_TRUE(driver().logContains("Error: Call RegisterQuestion first!"));
}

TEST_F(StarsScoreTest, TheGameEndsOnceAndLoadsTheOutro) {
    play({{true}});
    game_->die(1);
    // The first call, although it used the discouraged overload, already counts as the end of the
    // game.
    game_->die();
    EXPECT_TRUE(driver().logContains("Use die() without int param isntead!"));
    EXPECT_TRUE(driver().logContains("Cannot call die more than 1 time!!!"));
    EXPECT_TRUE(driver().runUntil([&] { return activeScene() == "Outro"; }, 600));
}

TEST_F(StarsScoreTest, MoreRightAnswersThanQuestionsIsRefused) {
    game_->RegisterQuestion();
    // Set by hand, because RegisterAnswer refuses a second right answer to one question and could
    // not bring about this state.
    game_->goodAnswerCount = 2;
    game_->die();
    EXPECT_TRUE(
        driver().logContains("Correct answer count cannot be bigger than the number of "
                             "questions asked!"));
    // Gives a scene change that was started after all the time to happen before the scene is
    // checked.
    driver().runFor(2.0);
    EXPECT_EQ(activeScene(), "cap9game1");
}

}  // namespace
}  // namespace VeskUtils::Interface::test
