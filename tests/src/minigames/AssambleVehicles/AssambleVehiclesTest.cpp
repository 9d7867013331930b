/*
 * Plays the vehicle-joining game through its real scene, both as full wins and as single taps with
 * timing checks. GamePlayer asks a strategy for the object to tap, and the first test wraps that
 * strategy to inspect the screen at every choice. The other tests start the game themselves and
 * tap one right or one wrong half.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/game/GamePlayer.h"
#include "tests/support/game/ProductGameTest.h"
#include "tests/support/minigames/ScreenReading.h"
#include "tests/support/minigames/VehicleStrategy.h"

namespace VeskUtils::Games::test {
namespace {

using vesk::test::GamePlayer;
using vesk::test::onScreen;
using vesk::test::pickHalf;
using vesk::test::shown;
using vesk::test::shownChild;

constexpr int kSlots = 3;

class AssambleVehiclesTest : public vesk::test::ProductGameTest {
protected:
    AssambleVehiclesTest() : ProductGameTest("cap1game2") {}
    engine::SceneObject& slot(int i) const { return *findObject("Slot" + std::to_string(i)); }
};

TEST_F(AssambleVehiclesTest, ThePlayerJoinsAFlyingThenAWaterThenARoadVehicle) {
    // Indexed by level, so the order of the sets is the order in which the groups must appear.
    const std::vector<std::set<std::string>> groups = {
        {"Airplane", "Helicopter", "HotAirBalloon"},
        {"Sailboat", "Ship", "Submarine", "Motorboat"},
        {"Car", "Bus", "Truck"}};
    for (const std::uint64_t seed : GamePlayer::seeds({5, 17, 99})) {
        SCOPED_TRACE(seed);
        std::vector<std::string> backgrounds;
        GamePlayer player(driver());
        ASSERT_TRUE(player.win("cap1game2", seed, [&](engine::Scene& scene) {
            auto* target = pickHalf(scene);
            // The strategy may return null when there is nothing to tap; such calls are passed on
            // without being counted as a level.
            if (target) {
                // Taken before the push, so the first choice gets level 0 and matches the flying
                // group.
                const auto level = backgrounds.size();
                backgrounds.push_back(shown(*scene.find("Backgrounds")));
                std::set<std::string> offered;
                for (int i = 0; i < kSlots; ++i) {
                    const auto& slot = *scene.find("Slot" + std::to_string(i));
                    offered.insert(shown(slot));
                    // Every half comes fully drawn, whatever the last join faded out.
                    EXPECT_FLOAT_EQ(shownChild(*shownChild(slot))
                                        ->getComponent<engine::SpriteRenderer>()
                                        ->color()
                                        .a,
                                    1);
                }
                // A set drops duplicates, so a size of three proves that the three slots offer
                // different vehicles.
                EXPECT_EQ(offered.size(), static_cast<std::size_t>(kSlots));
                for (const auto& vehicle : offered) {
                    EXPECT_TRUE(groups[level].count(vehicle)) << vehicle;
                }
            }
            return target;
        }));
        // One right tap for each of the three levels; a wrong tap would raise the count.
        EXPECT_EQ(player.taps(), 3);
        EXPECT_EQ(backgrounds, (std::vector<std::string>{"sky", "sea", "road"}));
    }
}

TEST_F(AssambleVehiclesTest, TheGoodSoundComesOnlyOnceTheWholeVehicleHasFadedIn) {
    startGame();
    tap(*pickHalf(driver().runtime().scenes().activeScene()));
    EXPECT_EQ(count("Log: Good click!"), 1);
    EXPECT_FALSE(playing("good"));
    EXPECT_FALSE(findObject("OrangeSlots")->activeSelf());
    // Joining and fading take two thirds of the 0.7 s move.
    driver().runFor(0.4);
    EXPECT_FALSE(playing("good"));
    // Two thirds of 0.7 s is about 0.47 s. The first check at 0.4 s lies before that and this one
    // at 0.55 s after it, so the sound must start in between.
    driver().runFor(0.15);
    EXPECT_TRUE(playing("good"));
    EXPECT_TRUE(findObject("Whole")->activeSelf());
}

TEST_F(AssambleVehiclesTest, AWrongHalfSoundsBadAndSlidesAway) {
    startGame();
    // If slot 0 shows the vehicle of the white half it is the right one, so slot 1 is taken; the
    // offered vehicles differ, so that one is wrong.
    const int wrong = shown(slot(0)) == shown(*findObject("WhiteHalf")) ? 1 : 0;
    tap(*shownChild(*shownChild(slot(wrong))));
    EXPECT_EQ(count("Log: Bad click!"), 1);
    EXPECT_TRUE(playing("bad"));
    driver().runFor(0.4);
    EXPECT_TRUE(game().canClick);
    // The slot ends at x = 12 and the game takes clicks again, both within the 0.4 s run above.
    EXPECT_FLOAT_EQ(slot(wrong).transform().position().x, 12);
    EXPECT_EQ(count("Log: Good click!"), 0);
}

TEST_F(AssambleVehiclesTest, TheSameWinByKeyboardAlone) {
    GamePlayer player(driver(), GamePlayer::Hands::Keys);
    // The same strategy chooses the halves, but the player acts on its choices by keys, so every
    // half must be reachable without the pointer.
    ASSERT_TRUE(player.win("cap1game2", 8, pickHalf));
    EXPECT_EQ(player.taps(), 3);
    EXPECT_EQ(count("Log: Bad click!"), 0);
}

}  // namespace
}  // namespace VeskUtils::Games::test
