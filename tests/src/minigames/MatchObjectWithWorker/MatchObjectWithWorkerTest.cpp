/*
 * Plays the cap1game1 game to a win with simulated taps and keys, and checks what a single wrong
 * choice does. A picker looks at the current scene and returns the object to press; GamePlayer
 * drives the game with it, and the tests then compare the number of taps with the clicks the game
 * logged. The fixture adds lookup of the numbered slot objects.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Scene.h"
#include "tests/support/game/GamePlayer.h"
#include "tests/support/game/ProductGameTest.h"
#include "tests/support/minigames/ScreenReading.h"
#include "tests/support/minigames/WorkerStrategy.h"

namespace VeskUtils::Games::test {
namespace {

using vesk::test::GamePlayer;
using vesk::test::onScreen;
using vesk::test::pickTools;
using vesk::test::shown;
using vesk::test::shownChild;

constexpr int kSlots = 3;

class MatchObjectWithWorkerTest : public vesk::test::ProductGameTest {
protected:
    MatchObjectWithWorkerTest() : ProductGameTest("cap1game1") {}
    engine::SceneObject& slot(int i) const { return *findObject("Slot" + std::to_string(i)); }
};

TEST_F(MatchObjectWithWorkerTest, ThePlayerMatchesEveryWorkerOnceWhateverTheLayout) {
    for (const std::uint64_t seed : GamePlayer::seeds({3, 11, 2024})) {
        SCOPED_TRACE(seed);
        // The log may already hold the clicks of earlier seeds, so each seed is measured as a
        // difference from this count.
        const int before = count("Log: Good click!");
        std::set<std::string> workers;
        GamePlayer player(driver());
        ASSERT_TRUE(player.win("cap1game1", seed, [&](engine::Scene& scene) {
            auto* target = pickTools(scene);
            if (target) {
                // Six taps that leave six entries in the set show that no worker came up twice; a
                // repeat would make it smaller.
                workers.insert(shown(*scene.find("Worker")));
                std::set<std::string> occupations;
                for (int i = 0; i < kSlots; ++i) {
                    occupations.insert(shown(*scene.find("Slot" + std::to_string(i))));
                }
                // The set drops duplicates, so three entries mean that the three slots all differ.
                EXPECT_EQ(occupations.size(), static_cast<std::size_t>(kSlots));
            }
            return target;
        }));
        EXPECT_EQ(player.taps(), 6);
        EXPECT_EQ(workers.size(), 6u);
        EXPECT_EQ(count("Log: Good click!") - before, 6);
    }
}

TEST_F(MatchObjectWithWorkerTest, AWrongToolSoundsBadAndStaysAwayUntilTheNextWorker) {
    startGame();
    auto& scene = driver().runtime().scenes().activeScene();
    const auto* good = pickTools(scene);
    ASSERT_NE(good, nullptr);
    // Any slot but the right one will do: slot 1 when slot 0 is right, otherwise slot 0.
    const int wrong = good == &slot(0) ? 1 : 0;
    tap(slot(wrong));
    EXPECT_EQ(count("Log: Bad click!"), 1);
    EXPECT_TRUE(playing("bad"));
    EXPECT_FALSE(game().canClick);
    driver().runFor(0.6);
    EXPECT_TRUE(game().canClick);
    // Clicks are accepted again while the rejected card is still parked at x = 12, so the round
    // goes on without it.
    EXPECT_FLOAT_EQ(slot(wrong).transform().position().x, 12);
    // The right tools still count, and the next worker brings every card back.
    tap(*pickTools(scene));
    EXPECT_EQ(count("Log: Good click!"), 1);
    ASSERT_TRUE(driver().runUntil([&] { return game().canClick; }, 1200));
    for (int i = 0; i < kSlots; ++i) {
        EXPECT_TRUE(onScreen(slot(i))) << i;
    }
}

TEST_F(MatchObjectWithWorkerTest, TheSameWinByKeyboardAlone) {
    GamePlayer player(driver(), GamePlayer::Hands::Keys);
    ASSERT_TRUE(player.win("cap1game1", 8, pickTools));
    EXPECT_EQ(player.taps(), 6);
    EXPECT_EQ(count("Log: Bad click!"), 0);
}

}  // namespace
}  // namespace VeskUtils::Games::test
