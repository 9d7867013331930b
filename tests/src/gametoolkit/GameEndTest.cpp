/*
 * Checks what happens when a game ends: which outro is prepared, which scene is loaded, and what a
 * restart or a lost life does. A game component is put into a loaded scene and ended; the result
 * is read from MovieConfig, GameSettings and, after the navigator has finished loading, the active
 * scene. The playlist, the pending movie and the last game are static, so the fixture sets them up
 * afresh for each test. MovieGame and OutroGame stand for the two ways to end, a movie or the
 * Outro scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "src/config/GameSettings.h"
#include "src/gametoolkit/CustomMainGameScript.h"
#include "src/gametoolkit/GameControl.h"
#include "src/gametoolkit/LifeHUD.h"
#include "src/gametoolkit/MainGameScript.h"
#include "src/gametoolkit/RegisterGameToolkitComponents.h"
#include "src/navigation/ActionList.h"
#include "src/navigation/MovieConfig.h"
#include "src/navigation/NavigationEventSystem.h"
#include "src/navigation/Navigator.h"
#include "tests/support/app/AppFixture.h"

namespace VeskUtils::Interface::test {
namespace {

using InterfacePlayList::ActionList;
using InterfacePlayList::ActionSubType;
using InterfacePlayList::ActionType;

class MovieGame final : public MainGameScript {};
class OutroGame final : public CustomMainGameScript {};

class GameEndTest : public AppTest {
protected:
    GameEndTest() {
        // Must come before a scene file naming these components is loaded, as the Hud scene does
        // with LifeHUD.
        GameUtil::registerGameToolkitComponents();
        // Scenes the tests start in or are sent to.
        for (const char* scene : {"cap2game5", "Outro", "VideoPlayer", "Free", "cap1game3"}) {
            writeSceneWith(scene);
        }
        ActionList::chapters.clear();
        // Fills index 0, so that the chapter holding cap2game5 gets index 1, the one chosen below.
        ActionList::AddCapitol({{ActionType::MOVIE, "cap1part1", ActionSubType::PART}});
        ActionList::AddCapitol({{ActionType::GAME, "cap2game5", ActionSubType::NONE},
                                {ActionType::MOVIE, "cap2part2", ActionSubType::PART}});
        ActionList::currentChapterIndex = 1;
        // Drops a movie configuration that an earlier test may have left waiting.
        Video::MovieConfig::Consume();
        GameSettings::Game.clear();
    }
    ~GameEndTest() override {
        ActionList::chapters.clear();
        // -1 stands for no chosen chapter, the same value the refusal test sets.
        ActionList::currentChapterIndex = -1;
        Video::MovieConfig::Consume();
    }

    template <class Game>
    Game& startGame(const std::string& scene) {
        // The scene is loaded before the game is made: the game belongs to the active scene, and
        // its ending depends on that scene's name.
        driver().loadScene(scene);
        return driver().runtime().scenes().activeScene().createObject("Game").addComponent<Game>();
    }

    std::string sceneAfterLoads() {
        // If a load had not begun yet, the wait below would end at once, hence one step first. The
        // wait's own result is not used: a load that never finishes shows up as a wrong scene name
        // in the caller.
        driver().step();
        driver().runUntil([] { return !Navigation::Navigator::getInstance().isLoading(); }, 600);
        return activeScene();
    }
};

TEST_F(GameEndTest, AWonGamePlaysItsChaptersOutroAndLeavesThePlaylistOnTheGame) {
    auto& game = startGame<MovieGame>("cap2game5");
    game.die(1);
    const Video::MovieConfig* config = Video::MovieConfig::Peek();
    ASSERT_NE(config, nullptr);
    // Built from the scene and the result: cap2game5 gives c2 and o5, and a win adds g. A loss
    // gives b, as in c2o5b.mp4.
    EXPECT_EQ(config->targetMovie, "c2o5g.mp4");
    EXPECT_EQ(config->targetScene, "Interface_Capitol");
    EXPECT_TRUE(config->showRestartAndContinue);
    EXPECT_TRUE(config->useActionListForNavigation);
    EXPECT_EQ(sceneAfterLoads(), "VideoPlayer");
    // The outro's own configuration is still the one waiting for the player.
    EXPECT_EQ(Video::MovieConfig::Peek()->targetMovie, "c2o5g.mp4");
    // Entry 0 is the game itself and entry 1 the chapter's movie, so the playlist has not moved
    // on.
    EXPECT_EQ(ActionList::currentChapter()->currentIndex, 0);
}

TEST_F(GameEndTest, ALostGamePlaysTheOtherOutroAndASecondEndOnlyWarns) {
    auto& game = startGame<MovieGame>("cap2game5");
    game.die(0);
    game.die(1);
    // The second call reported a win, but the outro of the first result stays.
    EXPECT_EQ(Video::MovieConfig::Peek()->targetMovie, "c2o5b.mp4");
    EXPECT_TRUE(driver().logContains("Cannot call die more than 1 time!!!"));
}

TEST_F(GameEndTest, AnEndWithoutAGameSceneOrAChapterIsRefused) {
    struct Case {
        const char* scene;
        int chapter;
    };
    // Each case breaks one condition only: Free is no game scene though a chapter is chosen, and
    // cap2game5 is one but has no chosen chapter.
    for (const Case c : {Case{"Free", 1}, Case{"cap2game5", -1}}) {
        SCOPED_TRACE(c.scene);
        ActionList::currentChapterIndex = c.chapter;
        auto& game = startGame<MovieGame>(c.scene);
        game.die(1);
        EXPECT_FALSE(game.gameIsDead);
        EXPECT_FALSE(Video::MovieConfig::Exists());
        EXPECT_TRUE(driver().logContains("its outro needs a game scene of the chosen chapter"));
    }
}

TEST_F(GameEndTest, AGameEndingInTheOutroRecordsItselfForIt) {
    // A stale value, to show that Die overwrites it with the scene being played.
    GameSettings::Game = "cap9game9";
    // The chosen chapter is the second, yet this cap1 game still ends normally: this way out does
    // not need the playlist.
    auto& game = startGame<OutroGame>("cap1game3");
    game.Die();
    EXPECT_EQ(GameSettings::Game, "cap1game3");
    EXPECT_EQ(sceneAfterLoads(), "Outro");
}

TEST_F(GameEndTest, RestartTakesTheGameLastPlayedWhenNoIndicesAreSet) {
    auto& control = startGame<GameControl>("Free");
    // Static values that other tests could have changed; zero in both means no indices are set.
    GameControl::lastOutroCapIndex = 0;
    GameControl::lastOutroGameIndex = 0;
    control.Restart();
    EXPECT_TRUE(driver().logContains("No game to restart"));
    GameSettings::Game = "cap1game3";
    control.Restart();
    EXPECT_EQ(sceneAfterLoads(), "cap1game3");
}

TEST_F(GameEndTest, HeartsGoOneByOneAndNeverBelowNone) {
    engine::Json objects = engine::Json::array();
    for (const char* heart : {"Heart0", "Heart1"}) {
        objects.push_back({{"name", heart}, {"components", {{{"type", "SpriteRenderer"}}}}});
    }
    objects.push_back({{"name", "Hud"},
                       {"components", {{{"type", "LifeHUD"}, {"hearts", {"Heart0", "Heart1"}}}}}});
    writeSceneWith("Hud", objects);
    driver().loadScene("Hud");
    auto& hud = *findObject("Hud")->getComponent<GameUtil::LifeHUD>();
    auto& first = *findObject("Heart0")->getComponent<engine::SpriteRenderer>();
    auto& second = *findObject("Heart1")->getComponent<engine::SpriteRenderer>();
    // Returns the hearts left and takes them from the end of the list: of two hearts, Heart1 goes
    // first and 1 remains.
    EXPECT_EQ(hud.decreaseLifes(), 1);
    EXPECT_FALSE(second.enabled());
    EXPECT_EQ(hud.decreaseLifes(), 0);
    EXPECT_FALSE(first.enabled());
    // Switched back on by hand, to show that a call at zero still hides the hearts, besides
    // warning and returning 0.
    first.setEnabled(true);
    EXPECT_EQ(hud.decreaseLifes(), 0);
    EXPECT_TRUE(driver().logContains("Lives tryed to diip below 0. Bug?"));
    EXPECT_FALSE(first.enabled());
}

}  // namespace
}  // namespace VeskUtils::Interface::test
