/*
 * Checks a table of scores per profile, kept in two stored copies and reached through one shared
 * instance. createInstance opens a profile, getInstance hands it out, and after CleanUp
 * getInstance throws until a profile is opened again. The cases imitate a restart by cleaning up
 * and opening the same profile, sometimes with the save file removed in between.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/Errors.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "src/gametoolkit/DefaultSceneNameHandler.h"
#include "src/gametoolkit/ScoreKeeper.h"
#include "tests/support/app/AppFixture.h"

namespace VeskUtils::Interface::Scorekeeping::test {
namespace {

class ScoreKeeperTest : public Interface::test::AppTest {
protected:
    ScoreKeeperTest() {
        engine::Preferences::reload();
        // The stored preferences are emptied before the keeper is opened, because opening brings
        // back what was saved.
        engine::Preferences::deleteAll();
        open(true);
    }
    // The instance is static and outlives the fixture, so it is dropped here and does not leak
    // into the next case.
    ~ScoreKeeperTest() override { ScoreKeeper::CleanUp(); }

    // Can be called while an instance is open, as the constructor has already opened one; the new
    // mode then applies.
    static ScoreKeeper& open(bool highScoreOnly) {
        ScoreKeeper::createInstance("ana", highScoreOnly,
                                    std::make_unique<DefaultSceneNameHandler>());
        return ScoreKeeper::getInstance();
    }
    std::filesystem::path file() const {
        return engine::Paths::persistentData() / "ana_points.sav.sav";
    }
};

TEST_F(ScoreKeeperTest, ScoresSurviveARestartThatLostOneCopy) {
    ScoreKeeper::getInstance().setScore("cap1game2", 75);
    ScoreKeeper::CleanUp();
    EXPECT_THROW(ScoreKeeper::getInstance(), engine::InvalidOperationError);
    // remove() returns true only if the file existed, so this also proves that the score had been
    // written under that name. The score must then come from the other copy.
    ASSERT_TRUE(std::filesystem::remove(file()));
    EXPECT_FLOAT_EQ(open(true).getScore("cap1game2"), 75.0f);
    EXPECT_FLOAT_EQ(ScoreKeeper::getInstance().getScore("cap1game9"), 0.0f);
}

TEST_F(ScoreKeeperTest, AHighScoreTableKeepsTheBestAndAPlainOneTheLast) {
    for (bool highScoreOnly : {true, false}) {
        auto& keeper = open(highScoreOnly);
        keeper.setScore("cap1game1", 60.0f);
        keeper.setScore("cap1game1", 40.0f);
        EXPECT_FLOAT_EQ(keeper.getScore("cap1game1"), highScoreOnly ? 60.0f : 40.0f);
    }
}

TEST_F(ScoreKeeperTest, AChaptersScoresAreItsOwnGamesByNumber) {
    auto& keeper = ScoreKeeper::getInstance();
    keeper.setScore("cap1game2", 50);
    keeper.setScore("cap1game1", 100);
    keeper.setScore("cap10game2", 75);
    keeper.setScore("cap1gameX", 25);
    keeper.setScore("cap1game0", 25);
    keeper.setScore("cap1game99999999999", 25);
    // Scores are ordered by game number, not by the order they were set: game 1 gives 100 and game
    // 2 gives 50. cap10game2 shares the prefix cap1 but belongs to chapter 10. The three skipped
    // names have no number, a number below 1, and one too large for a 32-bit int.
    EXPECT_EQ(keeper.getScoresForCap(1, 2), (std::vector<float>{100, 50}));
    EXPECT_TRUE(driver().logContains("Skipped the score of cap1gameX: not a game's name."));
    EXPECT_TRUE(driver().logContains("Skipped the score of cap1game0: no such game number."));
    EXPECT_TRUE(driver().logContains("Skipped the score of cap1game99999999999"));
    EXPECT_FALSE(driver().logContains("Saved scores count and expectedCount do not match!"));
    // Game 2 lies beyond the one game expected, so the list grows to hold it, the missing game 1
    // reads as 0, and the mismatch is logged.
    EXPECT_EQ(keeper.getScoresForCap(10, 1), (std::vector<float>{0, 75}));
    EXPECT_TRUE(driver().logContains("Saved scores count and expectedCount do not match!"));
}

TEST_F(ScoreKeeperTest, ClearingEmptiesBothCopies) {
    ScoreKeeper::getInstance().setScore("cap1game1", 100);
    ScoreKeeper::getInstance().ClearSavedData();
    ScoreKeeper::CleanUp();
    EXPECT_FLOAT_EQ(open(true).getScore("cap1game1"), 0.0f);
    // With the file gone the other copy answers alone; had only the file been cleared, the 100
    // would come back here.
    ASSERT_TRUE(std::filesystem::remove(file()));
    ScoreKeeper::CleanUp();
    EXPECT_FLOAT_EQ(open(true).getScore("cap1game1"), 0.0f);
}

TEST_F(ScoreKeeperTest, AProfileNameThatIsNotAPlainFileNameIsRefused) {
    // Covers an empty name, a step to the parent folder, an absolute path, both kinds of slash, a
    // leading dot and a double dot inside the name.
    for (const char* name : {"", "../x", "/tmp/x", "a/b", "a\\b", ".hidden", "a..b"}) {
        EXPECT_THROW(
            ScoreKeeper::createInstance(name, true, std::make_unique<DefaultSceneNameHandler>()),
            engine::ArgumentError)
            << name;
    }
    // Joined to the data folder, "../x" would put its file here, one level up.
    EXPECT_FALSE(std::filesystem::exists(engine::Paths::persistentData().parent_path() /
                                         "x_points.sav.sav"));
}

}  // namespace
}  // namespace VeskUtils::Interface::Scorekeeping::test
