/*
 * Plays the game of putting animals on their shadows, as whole wins by pointer or keys and as one
 * wrong tap followed by a right one. The strategy pickAnimal returns the slot to tap, or null
 * while there is none, so the tests wait for it or pass the null on. What has been placed is read
 * from the active children of the "Shadows" and "Animals" objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Scene.h"
#include "tests/support/game/GamePlayer.h"
#include "tests/support/game/ProductGameTest.h"
#include "tests/support/minigames/AnimalStrategy.h"
#include "tests/support/minigames/ScreenReading.h"

namespace VeskUtils::Games::test {
namespace {

using vesk::test::GamePlayer;
using vesk::test::pickAnimal;
using vesk::test::shown;

constexpr int kSlots = 3;

class FindTheAnimalsTest : public vesk::test::ProductGameTest {
protected:
    FindTheAnimalsTest() : ProductGameTest("cap1game3") {}
    engine::SceneObject& slot(int i) const { return *findObject("Slot" + std::to_string(i)); }
    // Names of the direct children that are switched on; hidden ones and deeper levels are left
    // out.
    std::set<std::string> shownIn(const std::string& folder) const {
        std::set<std::string> names;
        for (const auto& child : findObject(folder)->children()) {
            if (child->activeSelf()) {
                names.insert(child->name());
            }
        }
        return names;
    }
};

TEST_F(FindTheAnimalsTest, ThePlayerPutsSixAnimalsOnTheirShadowsWhateverTheLayout) {
    for (const std::uint64_t seed : GamePlayer::seeds({2, 13, 77})) {
        SCOPED_TRACE(seed);
        std::set<std::string> asked;
        GamePlayer player(driver());
        ASSERT_TRUE(player.win("cap1game3", seed, [&](engine::Scene& scene) {
            auto* target = pickAnimal(scene);
            if (target) {
                asked.insert(shown(*target));
                const auto shadows = shownIn("Shadows");
                // All six shadows stay visible to the last choice, also those already covered by
                // an animal.
                EXPECT_EQ(shadows.size(), 6u);
                // Only animals with a shadow are offered, and the found ones stay on theirs.
                for (int i = 0; i < kSlots; ++i) {
                    EXPECT_TRUE(shadows.count(shown(*scene.find("Slot" + std::to_string(i)))));
                }
                // The current target has been asked for but not placed yet, so it is taken out
                // before comparing. At the third choice asked holds three names and "Animals" must
                // show the first two.
                auto found = asked;
                found.erase(shown(*target));
                EXPECT_EQ(shownIn("Animals"), found);
            }
            return target;
        }));
        EXPECT_EQ(player.taps(), 6);
        // Six taps and six different names together mean that no animal is asked for twice.
        EXPECT_EQ(asked.size(), 6u);
    }
}

TEST_F(FindTheAnimalsTest, AWrongAnimalVanishesWithItsSoundAndMarkAndTheOthersStillCount) {
    startGame();
    auto& scene = driver().runtime().scenes().activeScene();
    // The animals are not ready to be tapped right after the start, so the test steps frames until
    // the strategy finds a target, up to a limit.
    ASSERT_TRUE(driver().runUntil([&] { return pickAnimal(scene) != nullptr; }, 60));
    // Any slot but the right one will do: slot 1 if the right one is slot 0, otherwise slot 0.
    const int wrong = pickAnimal(scene) == &slot(0) ? 1 : 0;
    tap(slot(wrong));
    EXPECT_EQ(count("Log: Bad click!"), 1);
    EXPECT_TRUE(playing("bad"));
    // The mark is a root object of its own rather than a child of the slot, so hiding the slot
    // does not hide it. Only the start of the name is compared, which allows for a suffix.
    EXPECT_TRUE(
        std::any_of(scene.rootObjects().begin(), scene.rootObjects().end(),
                    [](const auto& root) { return root->name().find("WrongAnswerEffect") == 0; }));
    EXPECT_FALSE(slot(wrong).activeSelf());
    EXPECT_FALSE(console_.contains("never reports done"));
    // Checked straight after the tap: a wrong answer does not block the remaining slots.
    EXPECT_TRUE(game().canClick);
    // Tapped again where it was: nothing.
    tap(slot(wrong));
    EXPECT_EQ(count("Log: Bad click!"), 1);
    ASSERT_TRUE(driver().runUntil([&] { return pickAnimal(scene) != nullptr; }, 60));
    tap(*pickAnimal(scene));
    EXPECT_EQ(count("Log: Good click!"), 1);
    // The next animal brings the vanished slot back.
    ASSERT_TRUE(driver().runUntil([&] { return game().canClick; }, 1200));
    EXPECT_TRUE(slot(wrong).activeSelf());
}

TEST_F(FindTheAnimalsTest, TheSameWinByKeyboardAlone) {
    GamePlayer player(driver(), GamePlayer::Hands::Keys);
    // The bare strategy is passed here, since the screen checks were made in the first test; what
    // counts is that keys alone reach six right answers with no wrong one.
    ASSERT_TRUE(player.win("cap1game3", 8, pickAnimal));
    EXPECT_EQ(player.taps(), 6);
    EXPECT_EQ(count("Log: Bad click!"), 0);
}

}  // namespace
}  // namespace VeskUtils::Games::test
