/*
 * Plays the game of matching faces to a picture, first as whole wins and then tap by tap. The
 * strategy pickFace names a fitting face that is still to be found, and the tests compare the
 * object it returns with the four faces by address. Faces 0 and 1 form one side and faces 2 and 3
 * the other, which the checks on sides rely on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "tests/support/game/GamePlayer.h"
#include "tests/support/game/ProductGameTest.h"
#include "tests/support/minigames/EmotionStrategy.h"
#include "tests/support/minigames/ScreenReading.h"

namespace VeskUtils::Games::test {
namespace {

using vesk::test::GamePlayer;
using vesk::test::onScreen;
using vesk::test::pickFace;
using vesk::test::shown;

class DetectEmotionsTest : public vesk::test::ProductGameTest {
protected:
    DetectEmotionsTest() : ProductGameTest("cap1game4") {}
    engine::SceneObject& face(int i) const { return *findObject("Face" + std::to_string(i)); }
};

TEST_F(DetectEmotionsTest, ThePlayerFindsBothFittingFacesOfThreePictures) {
    for (const std::uint64_t seed : GamePlayer::seeds({4, 21, 365})) {
        SCOPED_TRACE(seed);
        std::set<std::string> pictures;
        GamePlayer player(driver());
        ASSERT_TRUE(player.win("cap1game4", seed, [&](engine::Scene& scene) {
            // Null means that no face can be chosen yet, so the screen is inspected only when
            // there is a target.
            auto* target = pickFace(scene);
            if (target) {
                pictures.insert(shown(*scene.find("Picture")));
                std::set<std::string> looks;
                for (int i = 0; i < 4; ++i) {
                    looks.insert(shown(*scene.find("Face" + std::to_string(i))));
                }
                // Four different looks among the four faces; a repeated one would shrink the set.
                EXPECT_EQ(looks.size(), 4u);
            }
            return target;
        }));
        // Three pictures with two fitting faces each make six taps, and the set of three names
        // shows that no picture came twice.
        EXPECT_EQ(player.taps(), 6);
        EXPECT_EQ(pictures.size(), 3u);
        // Five pictures and six looks: every picture drawn is one the scene has.
        EXPECT_FALSE(console_.contains("Cannot set current sprite index"));
    }
}

TEST_F(DetectEmotionsTest, TheTwoFittingFacesStandOnOppositeSides) {
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        // Seeded before the start, so each pass has a repeatable layout; six seeds give the rule
        // about sides several layouts to hold in.
        engine::Random::initState(seed);
        startGame();
        auto& scene = driver().runtime().scenes().activeScene();
        // Found, a face moves to the picture's height; the other fitting one is left alone.
        auto* first = pickFace(scene);
        ASSERT_NE(first, nullptr);
        const bool left = first == &face(0) || first == &face(1);
        tap(*first);
        // The second choice has to wait until the first answer has played out and clicks are
        // accepted again.
        ASSERT_TRUE(driver().runUntil([&] { return game().canClick; }, 600));
        const auto* second = pickFace(scene);
        ASSERT_NE(second, nullptr);
        // If the first face was on the left, left is true and the second must not be face 0 or 1,
        // so the two conditions have to differ.
        EXPECT_NE(left, second == &face(0) || second == &face(1));
    }
}

TEST_F(DetectEmotionsTest, AWrongFaceSoundsBadAndLeavesOnlyTheFittingOneOnItsSide) {
    startGame();
    auto& scene = driver().runtime().scenes().activeScene();
    const auto* good = pickFace(scene);
    ASSERT_NE(good, nullptr);
    // The face beside the fitting one on its side.
    int wrong = 0;
    for (int i = 0; i < 4; ++i) {
        if (&face(i) == good) {
            // Gives the neighbour on the same side: 1 - i swaps 0 and 1, and 5 - i swaps 2 and 3.
            wrong = i < 2 ? 1 - i : 5 - i;
        }
    }
    tap(face(wrong));
    EXPECT_EQ(count("Log: Bad click!"), 1);
    EXPECT_TRUE(playing("bad"));
    // Clicks are blocked while the wrong face leaves, and are accepted again by the end of the 0.4
    // s run.
    EXPECT_FALSE(game().canClick);
    driver().runFor(0.4);
    EXPECT_TRUE(game().canClick);
    // The absolute value serves both sides, as a face may leave towards negative or positive x.
    EXPECT_GT(std::abs(face(wrong).transform().position().x), 8.9f);
    EXPECT_TRUE(onScreen(*good));
    EXPECT_EQ(game().goodAnswers(), 0);
}

TEST_F(DetectEmotionsTest, TheSameWinByKeyboardAlone) {
    GamePlayer player(driver(), GamePlayer::Hands::Keys);
    ASSERT_TRUE(player.win("cap1game4", 8, pickFace));
    EXPECT_EQ(player.taps(), 6);
    EXPECT_EQ(count("Log: Bad click!"), 0);
}

}  // namespace
}  // namespace VeskUtils::Games::test
