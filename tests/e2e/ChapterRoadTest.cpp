#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "src/magazine/CapitolInterface.h"
#include "src/navigation/ActionList.h"
#include "src/navigation/MovieConfig.h"
#include "src/navigation/Navigator.h"
#include "src/net/ConnectivityChecker.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/game/GamePlayer.h"
#include "tests/support/minigames/AnimalStrategy.h"
#include "tests/support/minigames/EmotionStrategy.h"
#include "tests/support/minigames/VehicleStrategy.h"
#include "tests/support/minigames/WorkerStrategy.h"

namespace VeskUtils::Interface::test {
namespace {

using InterfacePlayList::ActionList;
using Navigation::Navigator;
using Strings = std::vector<std::string>;

// The player scene's control bar slides between y = 16 and y = -150 on its canvas, the back
// control between x = -7.8 and x = -10.5.
constexpr float kBarShown = 16;
constexpr float kBarHidden = -150;
constexpr float kBackShown = -7.8f;
constexpr float kBackHidden = -10.5f;
// The length of chapter one's second lesson, the packaged "cap1part2.mp4".
constexpr double kSecondLessonSeconds = 45.1;
// Chapter one: its first lesson, each game's instruction video and the game, its last lesson.
constexpr int kLastLesson = 9;

// A game of chapter one as a child plays it, and the taps that win it.
struct ChapterGame {
    std::string scene;
    vesk::test::GameStrategy strategy;
    int taps;
};

const std::vector<ChapterGame>& chapterOneGames() {
    static const std::vector<ChapterGame> games = {{"cap1game1", vesk::test::pickTools, 6},
                                                   {"cap1game2", vesk::test::pickHalf, 3},
                                                   {"cap1game3", vesk::test::pickAnimal, 6},
                                                   {"cap1game4", vesk::test::pickFace, 6}};
    return games;
}

class ChapterRoadTest : public RoadTest {
protected:
    std::string selected() const {
        const auto* map =
            object("CapitolInterface").getComponent<CapitolInterface::CapitolInterface>();
        return map->ActiveELement() ? map->ActiveELement()->sceneObject().name() : "";
    }
    engine::VideoPlayer& video() const {
        return *object("Player").getComponent<engine::VideoPlayer>();
    }
    float bar() const {
        return object("Screen/ControlBar")
            .getComponent<engine::RectTransform>()
            ->anchoredPosition()
            .y;
    }
    float back() const { return object("BackButton").transform().position().x; }
    // A second of the lesson once it plays, then Return.
    void endLessonEarly() {
        ASSERT_TRUE(runUntil([&] { return !loadingScreen() && video().isPlaying(); }));
        runFor(1);
        driver_->input().next().tapKey(engine::KeyCode::Return);
        step();
        step();
    }
    // Until the loading screen has gone and the scene takes taps.
    bool settle() {
        return runUntil([&] { return !loadingScreen() && pointerCapture(); });
    }
    bool shown(const std::string& path) const { return object(path).activeInHierarchy(); }
};

TEST_F(ChapterRoadTest, FromTheMainMenuThroughAChapterLessonToTheEndOfItsPlaylist) {
    reachMainMenu();
    takeTimeline();
    // The internet check is still running: the probes answer only when the test lets them.
    ASSERT_EQ(Net::ConnectivityChecker::Status(), Net::ConnectivityStatus::CHECKING);

    // The child taps the first chapter; the loading screen takes the pointer while it comes.
    tap("cap1");
    EXPECT_EQ(ActionList::currentChapterIndex, 0);
    ASSERT_NE(loadingScreen(), nullptr);
    EXPECT_EQ(Navigator::getInstance().sceneToLoad(), "Interface_Capitol");
    EXPECT_FALSE(pointerCapture());
    tap("cap2");
    EXPECT_EQ(ActionList::currentChapterIndex, 0);

    // The chapter map of chapter one, its first lesson selected.
    ASSERT_TRUE(reaches("Interface_Capitol"));
    ASSERT_TRUE(runUntil([&] { return !Navigator::getInstance().isLoading(); }));
    step();
    EXPECT_EQ(loadingScreen(), nullptr);
    EXPECT_TRUE(pointerCapture());
    EXPECT_EQ(takeTimeline(),
              (Strings{"faded in", "scene Interface_Capitol", "complete CAPITOL ", "faded out"}));
    EXPECT_TRUE(shown("Capitol1"));
    EXPECT_FALSE(shown("Capitol2"));
    EXPECT_EQ(selected(), "lesson1");

    // The last lesson, then play.
    tap("Capitol1/lesson2");
    EXPECT_EQ(selected(), "lesson2");
    picture("4-chapter-map");
    EXPECT_TRUE(shown("Indicator/LessonMarker"));
    EXPECT_FALSE(Navigator::getInstance().isLoading());
    tap("Play");
    EXPECT_EQ(ActionList::currentChapter()->currentIndex, kLastLesson);
    ASSERT_TRUE(Video::MovieConfig::Exists());
    EXPECT_EQ(Video::MovieConfig::Peek()->targetMovie, "cap1part2.mp4");
    EXPECT_EQ(Navigator::getInstance().sceneToLoad(), "VideoPlayer");

    // Escape on the map asks for the main menu while the player is loading: refused.
    driver_->input().next().tapKey(engine::KeyCode::Escape);
    step();
    step();
    EXPECT_EQ(console_.count("Could not load level Interface, because level: VideoPlayer is "
                             "already loading."),
              1u);
    EXPECT_EQ(Navigator::getInstance().sceneToLoad(), "VideoPlayer");

    // The lesson plays with its control bar once the loading screen is gone.
    ASSERT_TRUE(reaches("VideoPlayer"));
    ASSERT_TRUE(runUntil([&] { return !Navigator::getInstance().isLoading(); }));
    step();
    EXPECT_EQ(loadingScreen(), nullptr);
    EXPECT_EQ(takeTimeline(),
              (Strings{"faded in", "scene VideoPlayer", "complete MOVIE ", "faded out"}));
    EXPECT_FALSE(Video::MovieConfig::Exists());
    EXPECT_TRUE(video().isPlaying());
    EXPECT_NEAR(video().duration(), kSecondLessonSeconds, 0.1);
    EXPECT_TRUE(shown("Screen/ControlBar"));
    EXPECT_TRUE(shown("Screen/ControlBar/Pause"));
    EXPECT_TRUE(shown("BackButton"));
    EXPECT_TRUE(shown("SkipButton"));
    EXPECT_FLOAT_EQ(bar(), kBarShown);
    picture("5-lesson-video");

    // Paused, and four seconds without input: the controls slide away in half a second.
    tap("Screen/ControlBar/Pause");
    EXPECT_FALSE(video().isPlaying());
    EXPECT_TRUE(shown("Screen/ControlBar/Play"));
    const double pausedAt = engine::Time::time();
    runFor(3.9);
    EXPECT_FLOAT_EQ(bar(), kBarShown);
    runUntil([&] { return engine::Time::time() - pausedAt > 4.0 + 0.5 + 0.1; });
    EXPECT_FLOAT_EQ(bar(), kBarHidden);
    EXPECT_FLOAT_EQ(back(), kBackHidden);
    picture("6-lesson-video-controls-hidden");
    // The next move brings them back.
    driver_->input().next().move({300, 200});
    runFor(0.6);
    EXPECT_FLOAT_EQ(bar(), kBarShown);
    EXPECT_FLOAT_EQ(back(), kBackShown);

    // Played on to its end, the playlist goes on: the chapter is done, the main menu is asked
    // for and waits behind the fully shown loading screen while the internet check runs (the
    // start-up check answers; one of the road's own runs as the lesson ends).
    tap("Screen/ControlBar/Play");
    EXPECT_TRUE(video().isPlaying());
    probes_.open();
    ASSERT_TRUE(runUntil([&] { return video().currentTime() > video().duration() - 1; }));
    ASSERT_TRUE(runUntil(checkHasEnded));
    GatedProbes lateProbes;
    Net::ConnectivityChecker::CheckInternet();
    ASSERT_TRUE(runUntil([] { return Navigator::getInstance().isLoading(); }));
    EXPECT_TRUE(console_.contains("Action list processing called!"));
    EXPECT_EQ(ActionList::currentChapterIndex, 0);
    EXPECT_EQ(ActionList::currentChapter()->currentIndex, kLastLesson);
    EXPECT_EQ(Navigator::getInstance().sceneToLoad(), "Interface");
    runFor(3);
    ASSERT_NE(loadingScreen(), nullptr);
    EXPECT_EQ(loadingScreenAlpha(), 1);
    picture("7-main-menu-held-back");
    EXPECT_EQ(activeScene(), "VideoPlayer");
    EXPECT_EQ(Net::ConnectivityChecker::Status(), Net::ConnectivityStatus::CHECKING);
    EXPECT_EQ(takeTimeline(), Strings{"faded in"});

    // Once the check has its answers the main menu comes.
    lateProbes.open();
    ASSERT_TRUE(runUntil(checkHasEnded));
    ASSERT_TRUE(reaches("Interface"));
    ASSERT_TRUE(runUntil([&] { return !Navigator::getInstance().isLoading(); }));
    EXPECT_EQ(takeTimeline(), (Strings{"scene Interface", "complete MOVIE ", "faded out"}));
    // The playlist stays on its last action; the main menu forgets which chapter was chosen.
    EXPECT_EQ(ActionList::chapters[0]->currentIndex, kLastLesson);
    EXPECT_EQ(ActionList::currentChapterIndex, -1);
    EXPECT_EQ(scenes_, (Strings{"Startup", "VideoPlayer", "Interface", "Interface_Capitol",
                                "VideoPlayer", "Interface"}));
    EXPECT_EQ(console_.messages(engine::LogType::Warning).size(), 1u);
    EXPECT_TRUE(console_.messages(engine::LogType::Error).empty());
    EXPECT_TRUE(console_.messages(engine::LogType::Exception).empty());
}

// Chapter one as a child goes through it: the first lesson, each game's instruction and the game
// won, each outro continued, the last lesson, and the main menu once the internet check answers.
TEST_F(ChapterRoadTest, ChapterOneThroughEveryLessonAndGameToTheMainMenu) {
    // The start-up check answers at once; the end of the road meets a check of its own.
    probes_.open();
    reachMainMenu();
    ASSERT_TRUE(runUntil(checkHasEnded));
    tap("cap1");
    ASSERT_TRUE(reaches("Interface_Capitol"));
    ASSERT_TRUE(settle());
    const auto& map =
        *object("CapitolInterface").getComponent<CapitolInterface::CapitolInterface>();
    EXPECT_EQ(map.lessonElements.size(), 2u);
    EXPECT_EQ(map.gameElements.size(), 4u);
    EXPECT_EQ(selected(), "lesson1");
    picture("chapter-one-map");
    tap("Play");

    // The child watches a little of the lesson and ends it with Return; the next video, in the
    // same player, is the first game's instruction, watched to its end.
    ASSERT_TRUE(reaches("VideoPlayer"));
    endLessonEarly();
    std::uint64_t seed = 40;
    int intro = 1;
    for (const ChapterGame& game : chapterOneGames()) {
        SCOPED_TRACE(game.scene);
        ASSERT_TRUE(runUntil([&] {
            return ActionList::currentChapter()->currentIndex == intro &&
                   activeScene() == "VideoPlayer" && video().isPlaying();
        }));
        EXPECT_EQ(ActionList::currentChapter()->CurrentAction().target, game.scene);
        EXPECT_EQ(ActionList::currentChapter()->CurrentAction().subType,
                  InterfacePlayList::ActionSubType::GAME_INTRO);

        // Its end leads to the game, won as a child wins it.
        ASSERT_TRUE(reaches(game.scene));
        engine::Random::initState(++seed);
        ASSERT_TRUE(settle());
        EXPECT_EQ(ActionList::currentChapter()->currentIndex, intro + 1);
        vesk::test::GamePlayer player(*driver_);
        player.afterTap = [&](int taps) {
            if (taps == game.taps / 2) {
                picture(game.scene + "-mid");
            } else if (taps == game.taps) {
                runFor(0.8);
                picture(game.scene + "-win");
            }
        };
        bool started = false;
        ASSERT_TRUE(player.playToEnd([&](engine::Scene& scene) {
            auto* target = game.strategy(scene);
            if (target && !started) {
                started = true;
                picture(game.scene + "-start");
            }
            return target;
        }));
        EXPECT_EQ(player.taps(), game.taps);
        ASSERT_TRUE(reaches("Outro"));
        ASSERT_TRUE(settle());
        tap("Continue");
        intro += 2;
    }

    // After the last game's outro, the last lesson; at its end the playlist is used up.
    ASSERT_TRUE(reaches("VideoPlayer"));
    EXPECT_EQ(ActionList::currentChapter()->currentIndex, kLastLesson);
    // An internet check is running as the chapter ends: the main menu waits behind the fully
    // shown loading screen until it answers.
    GatedProbes lateProbes;
    Net::ConnectivityChecker::CheckInternet();
    endLessonEarly();
    ASSERT_TRUE(runUntil([] { return Navigator::getInstance().sceneToLoad() == "Interface"; }));
    runFor(3);
    ASSERT_EQ(activeScene(), "VideoPlayer");
    EXPECT_EQ(loadingScreenAlpha(), 1);
    EXPECT_EQ(Net::ConnectivityChecker::Status(), Net::ConnectivityStatus::CHECKING);
    lateProbes.open();
    ASSERT_TRUE(runUntil(checkHasEnded));
    ASSERT_TRUE(reaches("Interface"));
    EXPECT_EQ(ActionList::chapters[0]->currentIndex, kLastLesson);
    EXPECT_EQ(scenes_, (Strings{"Startup", "VideoPlayer", "Interface", "Interface_Capitol",
                                "VideoPlayer", "cap1game1", "Outro", "VideoPlayer", "cap1game2",
                                "Outro", "VideoPlayer", "cap1game3", "Outro", "VideoPlayer",
                                "cap1game4", "Outro", "VideoPlayer", "Interface"}));
    EXPECT_TRUE(console_.messages(engine::LogType::Error).empty());
    EXPECT_TRUE(console_.messages(engine::LogType::Exception).empty());
}

}  // namespace
}  // namespace VeskUtils::Interface::test
