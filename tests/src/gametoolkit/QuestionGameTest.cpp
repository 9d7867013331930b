/*
 * Plays a small demo game through the app driver and checks how questions are answered. Clicks are
 * taken only while canClick is set; a right card closes the game to clicks, counts once its effect
 * is over, and after two of them the next level is laid out under a fade. The fixture registers
 * the component types and writes the scenes before a case loads one. Two cases let a helper play
 * whole games, by its default hands or by keys, and the others step through the frames themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/backend/headless/ScriptPoint.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "src/gametoolkit/QuestionGame.h"
#include "src/gametoolkit/RegisterGameToolkitComponents.h"
#include "src/input/Focusable.h"
#include "src/input/RegisterInputComponents.h"
#include "tests/support/app/AppFixture.h"
#include "tests/support/game/DemoGame.h"
#include "tests/support/game/GamePlayer.h"

namespace VeskUtils::GameUtil::test {
namespace {

using vesk::test::GamePlayer;

class QuestionGameTest : public Interface::test::AppTest {
protected:
    // The component types must be registered before a case loads a scene that uses them.
    QuestionGameTest() {
        engine::registerPhysicsComponents();
        Events::registerInputComponents();
        registerGameToolkitComponents();
        vesk::test::DemoGame::registerType();
        writeSceneWith("cap9game1", vesk::test::demoGameObjects());
        writeSceneWith("Outro");
    }

    // Looks the game up again on each call, so no reference is kept across a scene load. It needs
    // a loaded scene with an object named Game.
    QuestionGame& game() { return *findObject("Game")->getComponent<QuestionGame>(); }
    int count(const std::string& line) const {
        const auto log = driver_->log();
        return static_cast<int>(std::count(log.begin(), log.end(), line));
    }
};

TEST_F(QuestionGameTest, ThePlayerWinsTheDemoGameOverTwoLevelsWhateverTheLayout) {
    for (const std::uint64_t seed : GamePlayer::seeds({1, 7, 42})) {
        SCOPED_TRACE(seed);
        // The log runs on from one seed to the next, so each game is judged by the difference.
        const int before = count("Log: Good click!");
        GamePlayer player(driver());
        ASSERT_TRUE(player.win("cap9game1", seed, vesk::test::pickDemoCard));
        // Two right cards on each of the two levels make four taps.
        EXPECT_EQ(player.taps(), 4);
        EXPECT_EQ(count("Log: Good click!") - before, 4);
    }
}

TEST_F(QuestionGameTest, TheDemoGameIsWonByKeysAlone) {
    for (const std::uint64_t seed : GamePlayer::seeds({2, 9})) {
        SCOPED_TRACE(seed);
        GamePlayer player(driver(), GamePlayer::Hands::Keys);
        ASSERT_TRUE(player.win("cap9game1", seed, vesk::test::pickDemoCard));
        EXPECT_EQ(player.taps(), 4);
    }
}

TEST_F(QuestionGameTest, PiecesLeaveTheFocusRingWhileTheGameTakesNoClicks) {
    driver().loadScene("cap9game1");
    ASSERT_TRUE(driver().runUntil([&] { return game().canClick; }, 600));
    // One more frame gives the pieces time to follow the change of canClick before the focus ring
    // is read.
    driver().step();
    const auto focusable = [] {
        std::vector<std::string> names;
        for (const auto& item : Events::findFocusables()) {
            names.push_back(item.object->name());
        }
        // Sorted because the case is about which pieces can take focus, not about their order.
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(focusable(), (std::vector<std::string>{"Card0", "Card1", "Card2"}));
    auto& scene = driver().runtime().scenes().activeScene();
    driver().input().next().click(
        engine::ScriptPoint::world(vesk::test::pickDemoCard(scene)->transform().position()));
    driver().step(3);
    EXPECT_TRUE(focusable().empty());
}

TEST_F(QuestionGameTest, AGoodAnswerCountsWhenItsEffectIsDoneAndALevelChangesUnderTheFade) {
    driver().loadScene("cap9game1");
    ASSERT_TRUE(driver().runUntil([&] { return game().canClick; }, 600));
    auto& scene = driver().runtime().scenes().activeScene();
    driver().input().next().click(
        engine::ScriptPoint::world(vesk::test::pickDemoCard(scene)->transform().position()));
    driver().step(2);
    // The game closes to clicks within two frames, but half a second later the answer is still not
    // counted, because the count waits for the effect.
    EXPECT_FALSE(game().canClick);
    driver().runFor(0.5);
    EXPECT_EQ(game().goodAnswers(), 0);
    ASSERT_TRUE(driver().runUntil([&] { return game().goodAnswers() == 1; }, 600));
    // The second click has to wait until the game is open again, or it would not be taken.
    ASSERT_TRUE(driver().runUntil([&] { return game().canClick; }, 600));
    driver().input().next().click(
        engine::ScriptPoint::world(vesk::test::pickDemoCard(scene)->transform().position()));
    driver().step(2);
    ASSERT_TRUE(driver().runUntil([&] { return game().level() == 1; }, 600));
    // The second level is laid out while the fade covers the screen, and taken once it clears.
    EXPECT_EQ(game().level(), 1);
    EXPECT_FALSE(game().canClick);
    // A full second after the level change the fade still holds clicks back.
    driver().runFor(1.0);
    EXPECT_FALSE(game().canClick);
    ASSERT_TRUE(driver().runUntil([&] { return game().canClick; }, 600));
}

TEST_F(QuestionGameTest, AWrongCardIsABadClickThatCountsNothing) {
    driver().loadScene("cap9game1");
    ASSERT_TRUE(driver().runUntil([&] { return game().canClick; }, 600));
    auto& scene = driver().runtime().scenes().activeScene();
    const auto* good = vesk::test::pickDemoCard(scene);
    // Any card other than the right one will do: if Card0 is right, Card1 is clicked, and if Card1
    // or Card2 is right, Card0 is.
    const auto* wrong = scene.find(good->name() == "Card0" ? "Card1" : "Card0");
    driver().input().next().click(engine::ScriptPoint::world(wrong->transform().position()));
    driver().step(2);
    EXPECT_EQ(count("Log: Bad click!"), 1);
    EXPECT_TRUE(game().canClick);
    // A right answer is counted with a delay, so a check straight after the click would prove
    // nothing.
    driver().runFor(1.0);
    EXPECT_EQ(game().goodAnswers(), 0);
}

}  // namespace
}  // namespace VeskUtils::GameUtil::test
