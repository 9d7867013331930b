/*
 * Drives the video player scene with short clips and checks which scene becomes active next, as
 * decided by the MovieConfig, the chosen chapter of the playlist and the input given. A typical
 * test packages its clip, picks a chapter where the playlist matters, creates a MovieConfig, opens
 * the player, and then lets the video end or presses a button. The fixture records the names of
 * loaded scenes, so a test can compare the whole route and not just where it ends. With the
 * loading screen in use, a navigation can be kept pending to see what becomes of requests made
 * meanwhile.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "src/navigation/ActionList.h"
#include "src/navigation/MovieConfig.h"
#include "src/navigation/Navigator.h"
#include "tests/src/players/InstantLoadingScreen.h"
#include "tests/src/players/PlayerFixture.h"

namespace VeskUtils::Video::test {
namespace {

using engine::KeyCode;
using Interface::InterfacePlayList::ActionList;
using Interface::InterfacePlayList::ActionSubType;
using Interface::InterfacePlayList::ActionType;
using Interface::InterfacePlayList::InterfaceAction;
using Interface::Navigation::Navigator;
using Strings = std::vector<std::string>;

// Follows the scenes that become active, and what the player's seek bar and control bar show for
// each video it plays.
class PlayerNavigationTest : public PlayerTest {
protected:
    // The listener is in place before a test body runs, so scenes_ holds, in load order, the name
    // of each scene the test brings in.
    PlayerNavigationTest() {
        driver().runtime().scenes().sceneLoaded.add(
            [this](engine::Scene& scene) { scenes_.push_back(scene.name()); });
    }
    // The flag is static and would outlive the test: left set, it would hold up the navigations of
    // the next one. TearDown also runs after a failed ASSERT.
    void TearDown() override { InstantLoadingScreen::holdCovering = false; }

    // Gives the navigator a loading screen made from a prefab written on the spot. The type in the
    // JSON has to be the name the component is registered under, and the file has to exist before
    // load() asks for it by its name without ".json".
    void useLoadingScreen() {
        engine::ComponentRegistry::instance().add<InstantLoadingScreen>("InstantLoadingScreen");
        std::filesystem::create_directories(content_ / "prefabs");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the template is loaded below.
        std::ofstream(content_ / "prefabs" / "InstantLoadingScreen.json")
            << R"({"name": "LoadingScreen", "components": [{"type": "InstantLoadingScreen"}]})";
        Navigator::getInstance().setLoadingScreenTemplate<InstantLoadingScreen>(
            engine::TemplateLibrary::instance().load("InstantLoadingScreen"));
    }
    // Adds the actions as a chapter, makes it the current one and sets the action it stands at,
    // counted from 0. The result refers to the playlist's own list, not a copy, so a test can
    // watch currentIndex move while the player runs.
    ActionList& chooseChapter(std::vector<InterfaceAction> actions, int currentIndex) {
        // The chapter index has to be set first, because currentChapter() looks the list up by it
        // and its result is dereferenced unchecked.
        ActionList::currentChapterIndex = ActionList::AddCapitol(std::move(actions));
        ActionList& chapter = *ActionList::currentChapter();
        chapter.currentIndex = currentIndex;
        return chapter;
    }
    // The movie of a playlist video (a lesson part or not) with what follows left to the
    // playlist.
    static void createPlaylistMovie(const std::string& movie) {
        // Both scene names are empty, so the configuration itself offers nowhere to go. The fifth
        // argument asks for the loading screen and the eighth leaves the way on to the playlist.
        MovieConfig::Create(movie, "", "", true, true, false, false, true, MovieType::NORMAL,
                            false);
    }
    // The outro of a game: restart or continue, the playlist deciding what comes next.
    static void createOutro(const std::string& movie, const std::string& prevScene = "") {
        // The seventh argument is what sets an outro apart from createPlaylistMovie: it is true
        // wherever these tests press Restart or Continue. An empty prevScene leaves Restart to the
        // playlist, while a name sends it to that scene.
        MovieConfig::Create(movie, "Interface_Capitol", prevScene, true, true, false, true, true,
                            MovieType::NORMAL, false);
    }
    // Clicks the middle of a canvas object. The path must lead to an object with a RectTransform,
    // since both lookups are used without a check.
    void click(const std::string& path) {
        driver().input().next().click(
            find(path)->getComponent<engine::RectTransform>()->screenRect().center());
        // The click is scripted for the next frame, so the frames have to be run here for the
        // player to receive it and react.
        driver().step(2);
    }
    // For the back and skip buttons, which stand in the world and not on the canvas: the point is
    // given as a world position instead of a screen rectangle.
    void clickWorld(const std::string& path) {
        driver().input().next().click(
            engine::ScriptPoint::world(find(path)->transform().position()));
        driver().step(2);
    }
    // The seek bar's maximum is the length of the loaded video in seconds, which tells the clips
    // apart: 1 for kShortClip, 2 for kLongClip.
    float videoLength() {
        return find("Screen/ControlBar/SeekBar")->getComponent<engine::Slider>()->maxValue();
    }

    Strings scenes_;
};

// Both cases end in the same scene, so the logged text is what shows which way the player took to
// get there.
struct EndCase {
    const char* label;
    bool useLoadingScreen;
    std::string logged;
};

class AVideoThatEnds : public PlayerNavigationTest, public testing::WithParamInterface<EndCase> {};

// Nothing is pressed here: the one-second clip simply runs out, and the configuration's target
// scene has to follow.
TEST_P(AVideoThatEnds, LoadsTheTargetSceneWithoutAPlaylist) {
    package("intro.mp4", kShortClip);
    MovieConfig::Create("intro.mp4", "Next", "Previous", true, GetParam().useLoadingScreen, false,
                        false, false, MovieType::NORMAL, false);
    openPlayer();
    EXPECT_TRUE(runUntilScene("Next"));
    // Comparing the whole list also rules out a detour through another scene or a second load of
    // the player.
    EXPECT_EQ(scenes_, (Strings{"VideoPlayer", "Next"}));
    EXPECT_TRUE(console_.contains(GetParam().logged));
}

INSTANTIATE_TEST_SUITE_P(Cases, AVideoThatEnds,
                         testing::Values(EndCase{"ThroughTheNavigator", true, "Loading:Next"},
                                         EndCase{"Directly", false,
                                                 "Loading Next intro.mp4 (NORMAL) -> Next"}),
                         [](const auto& info) { return std::string(info.param.label); });

// The index goes 0, 1, 2: the end of the one-second video starts the two-second one in the same
// scene, and the end of that one loads the game. No MovieConfig is created here, because running a
// MOVIE action is enough to bring up the player with its video.
TEST_F(PlayerNavigationTest, APlaylistVideoThatEndsPlaysTheNextVideoInPlaceThenItsGame) {
    package("cap1part1.mp4", kShortClip);
    package("cap1part2.mp4", kLongClip);
    ActionList& chapter = chooseChapter({{ActionType::MOVIE, "cap1part1", ActionSubType::PART},
                                         {ActionType::MOVIE, "cap1part2", ActionSubType::NONE},
                                         {ActionType::GAME, "cap1game1", ActionSubType::NONE}},
                                        0);
    driver().loadScene("Interface_Capitol");
    // With false the action at currentIndex runs as it stands, without moving on first: the index
    // is 0, so the first video plays.
    chapter.ProccessAction(false);
    ASSERT_TRUE(runUntilScene("VideoPlayer", 5));
    ASSERT_TRUE(runUntilPlaying());
    EXPECT_FLOAT_EQ(videoLength(), 1);
    EXPECT_TRUE(shown("Screen/ControlBar"));

    // The scene does not change between the two videos, so the seek bar's maximum going from 1 to
    // 2 is the sign that the second one has loaded.
    ASSERT_TRUE(driver().runUntil([&] { return videoLength() == 2; }, 200));
    EXPECT_EQ(chapter.currentIndex, 1);
    // The bar was shown for the PART video and has to go for the one with the subtype NONE,
    // although the scene and its objects are the same.
    EXPECT_FALSE(shown("Screen/ControlBar"));
    EXPECT_TRUE(runUntilScene("cap1game1"));
    EXPECT_EQ(chapter.currentIndex, 2);
    // "VideoPlayer" appears once for two videos, which proves that the second was not played by
    // loading the scene again.
    EXPECT_EQ(scenes_, (Strings{"Interface_Capitol", "VideoPlayer", "cap1game1"}));
}

// The chapter starts on its last action, so there is nothing to move on to when the video ends.
// The index has to stay at 1 and not step past the end to 2.
TEST_F(PlayerNavigationTest, APlaylistThatRunsOffItsEndLandsInTheMainMenu) {
    package("cap1part1.mp4", kShortClip);
    ActionList& chapter = chooseChapter({{ActionType::GAME, "cap1game1", ActionSubType::NONE},
                                         {ActionType::MOVIE, "cap1part1", ActionSubType::PART}},
                                        1);
    chapter.ProccessAction(false);
    ASSERT_TRUE(runUntilScene("VideoPlayer", 5));
    EXPECT_TRUE(runUntilScene("Interface"));
    EXPECT_EQ(chapter.currentIndex, 1);
}

// sceneAfter is the scene still or newly active once the outro is over; "VideoPlayer" means the
// player is waiting for a button.
struct OutroCase {
    const char* label;
    ActionSubType gameSubType;
    std::string sceneAfter;
};

class AnOutroThatEnds : public PlayerNavigationTest,
                        public testing::WithParamInterface<OutroCase> {};

// The current action is the game at index 0 and its subtype decides: NONE keeps the outro on
// screen, NONE_BLOCKING_OUTRO lets the end of the video move the list on to the JUMPER, which
// loads "Next".
TEST_P(AnOutroThatEnds, WaitsForTheChoiceUnlessItsGameDoesNotBlock) {
    package("outro.mp4", kShortClip);
    chooseChapter({{ActionType::GAME, "cap1game1", GetParam().gameSubType},
                   {ActionType::JUMPER, "Next", ActionSubType::NONE}},
                  0);
    createOutro("outro.mp4");
    openPlayer();
    ASSERT_TRUE(runUntilPlaying());
    // The clip lasts one second, which leaves half a second for a scene change. A fixed time is
    // used because in one case no scene change is expected, so there is none to wait for.
    driver().runFor(1.5);
    EXPECT_EQ(activeScene(), GetParam().sceneAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnOutroThatEnds,
    testing::Values(OutroCase{"BlockingGame", ActionSubType::NONE, "VideoPlayer"},
                    OutroCase{"NonBlockingGame", ActionSubType::NONE_BLOCKING_OUTRO, "Next"}),
    [](const auto& info) { return std::string(info.param.label); });

// currentIndex is where the list stands when Restart is pressed, and indexAfter is where it must
// stand once the game has loaded.
struct RestartCase {
    const char* label;
    std::vector<InterfaceAction> actions;
    int currentIndex;
    int indexAfter;
};

class RestartInAPlaylist : public PlayerNavigationTest,
                           public testing::WithParamInterface<RestartCase> {};

// The first action has none before it: it runs again rather than the list being left.
TEST_P(RestartInAPlaylist, RunsThePreviousActionAgain) {
    package("outro.mp4", kLongClip);
    ActionList& chapter = chooseChapter(GetParam().actions, GetParam().currentIndex);
    createOutro("outro.mp4");
    openPlayer();
    ASSERT_TRUE(runUntilPlaying());
    click("Screen/Restart");
    // The scene is the same in all cases, so the index below is what tells stepping back from
    // staying.
    EXPECT_TRUE(runUntilScene("cap1game1", 5));
    EXPECT_EQ(chapter.currentIndex, GetParam().indexAfter);
}

// After its game the list stands at 1 and steps back to 0. On the first action it stays at 0. On
// its game it stays at 1, where a plain step back would land on the intro video at 0 instead of
// the game.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestartInAPlaylist,
    testing::Values(RestartCase{"AfterItsGame",
                                {{ActionType::GAME, "cap1game1", ActionSubType::NONE},
                                 {ActionType::JUMPER, "Next", ActionSubType::NONE}},
                                1,
                                0},
                    RestartCase{"OnTheFirstAction",
                                {{ActionType::GAME, "cap1game1", ActionSubType::NONE}},
                                0,
                                0},
                    // An end-of-game video plays with its game still current.
                    RestartCase{"OnItsGame",
                                {{ActionType::MOVIE, "cap1part1", ActionSubType::GAME_INTRO},
                                 {ActionType::GAME, "cap1game1", ActionSubType::NONE},
                                 {ActionType::JUMPER, "Next", ActionSubType::NONE}},
                                1,
                                1}),
    [](const auto& info) { return std::string(info.param.label); });

// A named previous scene wins over the playlist: the configuration still has the playlist flag
// set, but no chapter is needed to go there.
TEST_F(PlayerNavigationTest, RestartWithAPreviousSceneGoesThere) {
    package("outro.mp4", kLongClip);
    createOutro("outro.mp4", "Previous");
    openPlayer();
    ASSERT_TRUE(runUntilPlaying());
    click("Screen/Restart");
    EXPECT_TRUE(runUntilScene("Previous", 5));
}

// The list still stands on the game while its outro plays, so Continue has to move it from 0 to 1
// and run the JUMPER found there, whose name is the scene to load.
TEST_F(PlayerNavigationTest, ContinueAfterTheOutroOfTheCurrentGameGoesOnWithTheChapter) {
    package("outro.mp4", kLongClip);
    ActionList& chapter = chooseChapter({{ActionType::GAME, "cap1game1", ActionSubType::NONE},
                                         {ActionType::JUMPER, "Next", ActionSubType::NONE}},
                                        0);
    createOutro("outro.mp4");
    openPlayer();
    ASSERT_TRUE(runUntilPlaying());
    click("Screen/Continue");
    EXPECT_TRUE(runUntilScene("Next", 5));
    EXPECT_EQ(chapter.currentIndex, 1);
}

TEST_F(PlayerNavigationTest, ContinueWithoutAPlaylistGoesToTheTargetScene) {
    package("movie.mp4", kLongClip);
    // The playlist flag, the eighth argument, is false here, so Continue has to take the target
    // scene "Next" and needs no chapter.
    MovieConfig::Create("movie.mp4", "Next", "Previous", true, true, true, true, false,
                        MovieType::NORMAL, false);
    openPlayer();
    ASSERT_TRUE(runUntilPlaying());
    click("Screen/Continue");
    EXPECT_TRUE(runUntilScene("Next", 5));
}

// With playlist false the configuration names both scenes; with true both names are left empty and
// the chapter has to supply the destination.
struct CornerCase {
    const char* label;
    const char* control;
    bool playlist;
    std::string sceneAfter;
};

class TheCornerControls : public PlayerNavigationTest,
                          public testing::WithParamInterface<CornerCase> {};

TEST_P(TheCornerControls, GoWhereTheConfigurationOrThePlaylistSays) {
    const CornerCase& c = GetParam();
    package("cap1part1.mp4", kLongClip);
    // A chapter is chosen in the cases without a playlist too, so that the index check at the end
    // can show they leave it alone.
    ActionList& chapter = chooseChapter({{ActionType::MOVIE, "cap1part1", ActionSubType::PART},
                                         {ActionType::GAME, "cap1game1", ActionSubType::NONE}},
                                        0);
    MovieConfig::Create("cap1part1.mp4", c.playlist ? "" : "Next", c.playlist ? "" : "Previous",
                        true, true, true, false, c.playlist, MovieType::NORMAL, false);
    openPlayer();
    ASSERT_TRUE(runUntilPlaying());
    clickWorld(c.control);
    EXPECT_TRUE(runUntilScene(c.sceneAfter, 5));
    // Skipping within the playlist is the one case that moves the list, from 0 to 1. Going back to
    // the chapter map keeps it at 0, so the same video is still the current action.
    EXPECT_EQ(chapter.currentIndex, c.sceneAfter == "cap1game1" ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TheCornerControls,
    testing::Values(CornerCase{"BackToThePreviousScene", "BackButton", false, "Previous"},
                    CornerCase{"BackToTheChapterMap", "BackButton", true, "Interface_Capitol"},
                    CornerCase{"SkipToTheTargetScene", "SkipButton", false, "Next"},
                    CornerCase{"SkipToTheNextAction", "SkipButton", true, "cap1game1"}),
    [](const auto& info) { return std::string(info.param.label); });

// The first press starts a navigation that is held open. Further presses must change neither its
// destination nor the playlist: a skip let through would move the index to 1 and ask for
// "cap1game1".
TEST_F(PlayerNavigationTest, ASecondPressWhileTheFirstNavigationLoadsDoesNothing) {
    useLoadingScreen();
    package("cap1part1.mp4", kLongClip);
    ActionList& chapter = chooseChapter({{ActionType::MOVIE, "cap1part1", ActionSubType::PART},
                                         {ActionType::GAME, "cap1game1", ActionSubType::NONE}},
                                        0);
    createPlaylistMovie("cap1part1.mp4");
    openPlayer();
    ASSERT_TRUE(runUntilPlaying());
    // Set after the video has begun, so that opening the player is not held up, and before the
    // press whose navigation has to stay pending.
    InstantLoadingScreen::holdCovering = true;
    clickWorld("BackButton");
    ASSERT_EQ(Navigator::getInstance().sceneToLoad(), "Interface_Capitol");
    clickWorld("BackButton");
    clickWorld("SkipButton");
    EXPECT_EQ(chapter.currentIndex, 0);
    EXPECT_EQ(Navigator::getInstance().sceneToLoad(), "Interface_Capitol");
    EXPECT_FALSE(console_.contains("Could not load level"));
}

// The configuration leaves the way on to the playlist, but chooseChapter is not called, so there
// is no list to ask. The main menu is the fallback, and the message tells it apart from a chapter
// that ran off its end.
TEST_F(PlayerNavigationTest, APlaylistVideoWithoutAChosenChapterReturnsToTheMainMenu) {
    package("cap1part1.mp4", kShortClip);
    createPlaylistMovie("cap1part1.mp4");
    openPlayer();
    EXPECT_TRUE(runUntilScene("Interface"));
    EXPECT_TRUE(console_.contains("No chapter is chosen; returning to the main menu."));
}

// The player scene becomes active before the navigation that loads it is over. An Escape in that
// gap must be ignored, and the same key must skip to "Next" once the navigation has completed.
TEST_F(PlayerNavigationTest, TheSkipKeysWaitForTheNavigationThatBroughtTheSceneToComplete) {
    useLoadingScreen();
    package("movie.mp4", kLongClip);
    MovieConfig::Create("movie.mp4", "Next", "Previous", true, true, false, false, false,
                        MovieType::NORMAL, false);
    driver().loadScene("Interface");
    // Goes through the navigator instead of openPlayer(), because the test needs a navigation that
    // is still running when the scene arrives.
    Navigator::getInstance().LoadLevel("VideoPlayer");
    ASSERT_TRUE(runUntilScene("VideoPlayer"));
    // Without this the first Escape could fall after the navigation, where skipping is allowed,
    // and the check below would prove nothing.
    ASSERT_TRUE(Navigator::getInstance().isLoading());
    driver().input().next().tapKey(KeyCode::Escape);
    driver().step(2);
    EXPECT_EQ(activeScene(), "VideoPlayer");
    ASSERT_TRUE(driver().runUntil([] { return !Navigator::getInstance().isLoading(); }, 10));
    driver().input().next().tapKey(KeyCode::Escape);
    EXPECT_TRUE(runUntilScene("Next"));
}

// Restart steps the list from 1 back to 0 and its navigation is held. Continue, Escape and the end
// of the video then arrive in turn, and the index and the pending scene must stay as Restart left
// them.
TEST_F(PlayerNavigationTest, NothingMoreGetsThroughWhileTheFirstRequestIsLoading) {
    useLoadingScreen();
    package("outro.mp4", kLongClip);
    // Were the end of the video let through, it would move the playlist on to "Next".
    ActionList& chapter =
        chooseChapter({{ActionType::GAME, "cap1game1", ActionSubType::NONE_BLOCKING_OUTRO},
                       {ActionType::JUMPER, "Next", ActionSubType::NONE}},
                      1);
    createOutro("outro.mp4");
    openPlayer();
    ASSERT_TRUE(runUntilPlaying());
    InstantLoadingScreen::holdCovering = true;
    click("Screen/Restart");
    ASSERT_EQ(Navigator::getInstance().sceneToLoad(), "cap1game1");
    click("Screen/Continue");
    driver().input().next().tapKey(KeyCode::Escape);
    // Three seconds outlast the two-second clip, so the end of the video also falls within the
    // held navigation.
    driver().runFor(3);
    EXPECT_EQ(chapter.currentIndex, 0);
    EXPECT_EQ(Navigator::getInstance().sceneToLoad(), "cap1game1");
    EXPECT_FALSE(console_.contains("Could not load level"));
}

struct FailedExitCase {
    // GoogleTest finds this friend by argument-dependent lookup and prints the label for the
    // parameter instead of the raw bytes of the struct.
    friend void PrintTo(const FailedExitCase& c, std::ostream* out) { *out << c.label; }

    const char* label;
    const char* movie;  // "" for no configuration
    const char* logged;
};

class APlayerReachedThroughTheNavigator : public PlayerNavigationTest,
                                          public testing::WithParamInterface<FailedExitCase> {};

// The navigation that brings the player is still fading out when it finds it has nothing to play;
// the main menu comes once that navigation is over, not refused while it runs.
TEST_P(APlayerReachedThroughTheNavigator, WithNothingToPlayReturnsToTheMainMenu) {
    useLoadingScreen();
    // Looks at the first character: an empty string ends at once, so no configuration is created
    // and the player finds none.
    if (*GetParam().movie) {
        createPlaylistMovie(GetParam().movie);
    }
    driver().loadScene("Interface_Capitol");
    Navigator::getInstance().LoadLevel("VideoPlayer");
    // The waits come in this order because the player has to become active before it can discover
    // that there is nothing to play.
    EXPECT_TRUE(runUntilScene("VideoPlayer"));
    EXPECT_TRUE(runUntilScene("Interface"));
    EXPECT_EQ(scenes_, (Strings{"Interface_Capitol", "VideoPlayer", "Interface"}));
    EXPECT_TRUE(console_.contains(GetParam().logged));
    EXPECT_FALSE(console_.contains("Could not load level"));
}

// The first case names a video that is not packaged, so loading it fails; the second has no
// configuration at all. Both have to leave by the same route and differ in what they log.
INSTANTIATE_TEST_SUITE_P(
    Cases, APlayerReachedThroughTheNavigator,
    testing::Values(FailedExitCase{"MissingVideo", "cap9part9.mp4",
                                   "Error playing video:LoadFailed"},
                    FailedExitCase{"NoConfiguration", "",
                                   "No MovieConfig was found, it was either already consumed, or "
                                   "never created!"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace VeskUtils::Video::test
