/*
 * Drives the "VideoPlayer" scene headlessly with queued keys, clicks and drags, and checks what
 * the player shows, stores and logs and which scene follows. A test packages a clip under the name
 * its configuration uses, creates the MovieConfig and only then opens the player, because the
 * player takes the pending configuration as it starts. Input is queued on the driver and takes
 * effect as frames are stepped, so checks come after the steps. The parameterised suites repeat
 * one such run over tables of keys, configurations and missing files.
 */
#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "src/data/SaveDataManager.h"
#include "src/data/SettingsFactory.h"
#include "src/navigation/MovieConfig.h"
#include "tests/src/players/PlayerFixture.h"

namespace VeskUtils::Video::test {
namespace {

using engine::KeyCode;
using Strings = std::vector<std::string>;

engine::Vector2 centreOf(const engine::SceneObject& object) {
    return object.getComponent<engine::RectTransform>()->screenRect().center();
}

// A point along a horizontal slider, as a fraction of its length.
engine::Vector2 along(const engine::SceneObject& slider, float fraction) {
    // A fraction of 0 is the left edge and 1 the right: on a bar at x 100 that is 200 wide, 0.25
    // gives x 150, at mid height.
    const engine::Rect rect = slider.getComponent<engine::RectTransform>()->screenRect();
    return {rect.x + rect.width * fraction, rect.center().y};
}

void createMovie(const std::string& movie, const std::string& next, bool skipable = true,
                 MovieType type = MovieType::NORMAL) {
    // The fixed flags ask for the control bar and the back button but no restart or continue
    // buttons. The back target is "Previous", so a test can tell it from the movie's own next
    // scene.
    MovieConfig::Create(movie, next, "Previous", skipable, false, true, false, false, type, false);
}

class FullscreenPlayerTest : public PlayerTest {
protected:
    engine::Slider& slider(const std::string& path) const {
        // The path must name an object with a Slider in the active scene.
        return *find(path)->getComponent<engine::Slider>();
    }
    void click(const std::string& path) {
        // This only queues the click. The two steps below deliver it, so a caller can check the
        // outcome as soon as this returns.
        driver().input().next().click(centreOf(*find(path)));
        driver().step(2);
    }
};

struct KeyCase {
    const char* label;
    bool skipable;
    std::vector<KeyCode> keys;  // one a frame, two frames apart
    // The navigator calls expected, in order; empty when the keys must do nothing.
    Strings asked;
};

class SkipKeys : public FullscreenPlayerTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(SkipKeys, EndTheVideoOncePerConfigurationExceptEscape) {
    const KeyCase& c = GetParam();
    package("lesson.mp4", kLongClip);
    createMovie("lesson.mp4", "Next", c.skipable);
    // The recording navigator goes nowhere, so the scene stays open and a second key still reaches
    // the same player.
    RecordingNavigator& navigator = openPlayerRecording();
    ASSERT_TRUE(runUntilPlaying());
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
        // Key i is queued at offset 2i + 1, so two keys land at 1 and 3. The 5 steps that follow
        // leave two frames after the last one.
        driver().input().after(static_cast<int>(2 * i + 1)).tapKey(c.keys[i]);
    }
    driver().step(static_cast<int>(2 * c.keys.size() + 1));
    EXPECT_EQ(navigator.calls, c.asked);
}

// Return counts only while nothing has ended the video yet, but Escape reports on each press. So
// Escape then Return gives one "videoDone", while Return then Escape gives two. A movie that is
// not skippable ignores both keys.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkipKeys,
    testing::Values(
        KeyCase{"Escape", true, {KeyCode::Escape}, {"videoDone"}},
        KeyCase{"Return", true, {KeyCode::Return}, {"videoDone"}},
        KeyCase{"ReturnTwice", true, {KeyCode::Return, KeyCode::Return}, {"videoDone"}},
        KeyCase{"ReturnAfterEscape", true, {KeyCode::Escape, KeyCode::Return}, {"videoDone"}},
        KeyCase{"EscapeAfterReturn",
                true,
                {KeyCode::Return, KeyCode::Escape},
                {"videoDone", "videoDone"}},
        KeyCase{
            "EscapeTwice", true, {KeyCode::Escape, KeyCode::Escape}, {"videoDone", "videoDone"}},
        KeyCase{"NotSkippable", false, {KeyCode::Escape, KeyCode::Return}, {}}),
    [](const auto& info) { return std::string(info.param.label); });

struct ControlsCase {
    const char* label;
    bool showControlUI;
    bool showRestartAndContinue;
    bool skipable;
    bool hideBackButton;
    // Shown: control bar, back, skip, restart, continue.
    std::array<bool, 5> shown;
};

class ControlsPerConfiguration : public FullscreenPlayerTest,
                                 public testing::WithParamInterface<ControlsCase> {};

TEST_P(ControlsPerConfiguration, ShowWhatTheConfigurationAsksFor) {
    const ControlsCase& c = GetParam();
    package("movie.mp4", kLongClip);
    // Calls Create directly, since createMovie fixes the flags that this table varies.
    MovieConfig::Create("movie.mp4", "Next", "Previous", c.skipable, false, c.showControlUI,
                        c.showRestartAndContinue, false, MovieType::NORMAL, c.hideBackButton);
    openPlayer();
    ASSERT_TRUE(runUntilPlaying());
    // The order must match ControlsCase::shown, as the two arrays are compared position by
    // position.
    const std::array<bool, 5> shownNow{shown("Screen/ControlBar"), shown("BackButton"),
                                       shown("SkipButton"), shown("Screen/Restart"),
                                       shown("Screen/Continue")};
    EXPECT_EQ(shownNow, c.shown);
    // The video is playing at this point, so the bar offers Pause and hides Play.
    if (c.showControlUI) {
        EXPECT_TRUE(shown("Screen/ControlBar/Pause"));
        EXPECT_FALSE(shown("Screen/ControlBar/Play"));
    }
}

// Restart and continue displace back and skip: "EndOfAGame" and "TestMode" are skippable and do
// not hide the back button, yet neither of those two buttons shows.
INSTANTIATE_TEST_SUITE_P(
    TheConfigurationsOfTheSystem, ControlsPerConfiguration,
    testing::Values(
        ControlsCase{"LessonVideo", true, false, true, false, {true, true, true, false, false}},
        ControlsCase{
            "OtherPlaylistVideo", false, false, true, false, {false, true, true, false, false}},
        ControlsCase{"EndOfAGame", false, true, true, false, {false, false, false, true, true}},
        ControlsCase{"Logo", false, false, false, true, {false, false, false, false, false}},
        ControlsCase{"TestMode", true, true, true, false, {true, false, false, true, true}}),
    [](const auto& info) { return std::string(info.param.label); });

// The clips differ in length so that the seek bar tells which one was opened: its maximum is 2 for
// the second movie and would be 1 for the first. The scene that follows must also be the second
// movie's, and no configuration may be left pending.
TEST_F(FullscreenPlayerTest, OfTwoConfigurationsCreatedBeforeItStartsThePlayerPlaysTheSecond) {
    package("first.mp4", kShortClip);
    package("second.mp4", kLongClip);
    createMovie("first.mp4", "Previous");
    createMovie("second.mp4", "Next");
    openPlayer();
    ASSERT_TRUE(runUntilPlaying());
    EXPECT_FLOAT_EQ(slider("Screen/ControlBar/SeekBar").maxValue(), 2);
    EXPECT_TRUE(runUntilScene("Next"));
    EXPECT_FALSE(MovieConfig::Exists());
}

// No configuration is created here: with isDebug set, the player supplies one that plays
// "cap1part2.mp4" and leads to "Interface". Both statics must be changed before openPlayer, since
// the player reads them while starting.
TEST_F(FullscreenPlayerTest, StartedOnItsOwnInTestModeItPlaysItsOwnConfiguration) {
    FullscreenPlayer::isDebug = true;
    // Takes away the fixture's in-memory settings, so that the player has to fall back to the
    // SaveDataManager instance checked below.
    Data::SettingsFactoryTestAccess::set(nullptr);
    package("cap1part2.mp4", kShortClip);
    openPlayer();
    EXPECT_EQ(Data::SettingsFactory::Settings(), &Data::SaveDataManager::getInstance());
    ASSERT_TRUE(runUntilPlaying());
    EXPECT_TRUE(shown("Screen/ControlBar"));
    EXPECT_TRUE(shown("Screen/Restart"));
    EXPECT_TRUE(shown("Screen/Continue"));
    EXPECT_FALSE(shown("BackButton"));
    EXPECT_FALSE(shown("SkipButton"));
    EXPECT_TRUE(runUntilScene("Interface"));
}

// The two-second clip has only just begun when Escape arrives, so reaching "Interface" within two
// steps must come from the key and not from the clip's end.
TEST_F(FullscreenPlayerTest, InTestModeTheSkipKeysWorkAlthoughNoNavigationBroughtTheScene) {
    FullscreenPlayer::isDebug = true;
    package("cap1part2.mp4", kLongClip);
    openPlayer();
    ASSERT_TRUE(runUntilPlaying());
    driver().input().next().tapKey(KeyCode::Escape);
    driver().step(2);
    EXPECT_EQ(activeScene(), "Interface");
}

TEST_F(FullscreenPlayerTest, WithoutAConfigurationItReturnsToTheMainMenu) {
    openPlayer();
    // Five frames are enough because no video is opened first; a longer wait would hide a player
    // that lingers.
    EXPECT_TRUE(runUntilScene("Interface", 5));
    EXPECT_TRUE(console_.contains(
        "No MovieConfig was found, it was either already consumed, or never created!"));
}

struct MissingCase {
    const char* label;
    MovieType type;
    // Lines that must each appear in the console; their order is not checked.
    Strings logged;
};

class MissingVideo : public FullscreenPlayerTest,
                     public testing::WithParamInterface<MissingCase> {};

// Nothing is packaged, so the file cannot be found in the test's own content folder. The
// configuration names "Next", but a failed video must lead to "Interface" instead.
TEST_P(MissingVideo, IsReportedAndTheMainMenuReturns) {
    createMovie("missing.mp4", "Next", true, GetParam().type);
    openPlayer();
    EXPECT_TRUE(runUntilScene("Interface"));
    for (const std::string& line : GetParam().logged) {
        EXPECT_TRUE(console_.contains(line)) << line;
    }
}

// The temporary file route reports twice: first the failed copy, then the same playback error as
// the direct route.
INSTANTIATE_TEST_SUITE_P(Cases, MissingVideo,
                         testing::Values(MissingCase{"FromThePackage",
                                                     MovieType::NORMAL,
                                                     {"Error playing video:LoadFailed"}},
                                         MissingCase{"ThroughATemporaryFile",
                                                     MovieType::FORCED_TEMP_FILE,
                                                     {"Failed to load video from streaming assets!",
                                                      "Error playing video:LoadFailed"}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(FullscreenPlayerTest, ShowsThePictureOnTheDisplayWhilePlaying) {
    package("movie.mp4", kShortClip);
    createMovie("movie.mp4", "Next");
    openPlayer();
    auto& display = *find("Screen/Display")->getComponent<engine::Image>();
    ASSERT_TRUE(runUntilPlaying());
    // One more frame, so that the display has taken over the video's texture before it is
    // compared.
    driver().step();
    ASSERT_NE(display.sprite(), nullptr);
    EXPECT_EQ(display.sprite()->texture(), video().texture());
    // Opaque white leaves the picture's colours unchanged; a stopped player turns the same image
    // black.
    EXPECT_EQ(display.color(), (engine::Color{1, 1, 1, 1}));
}

TEST_F(FullscreenPlayerTest, TheVolumeSliderStartsAtTheStoredVolumeAndStoresChanges) {
    // Has to be set before openPlayer, since the slider and the video take their first volume from
    // it.
    settings_.movieVolume = 0.4f;
    package("movie.mp4", kLongClip);
    createMovie("movie.mp4", "Next");
    openPlayer();
    ASSERT_TRUE(runUntilPlaying());
    EXPECT_FLOAT_EQ(slider("Screen/ControlBar/Volume").value(), 0.4f);
    EXPECT_FLOAT_EQ(video().volume(), 0.4f);
    driver().input().next().click(along(*find("Screen/ControlBar/Volume"), 0.75f));
    driver().step(2);
    // The click falls on a screen position, so the value is only near 0.75. The video's volume
    // must then equal whatever was stored, without that tolerance.
    EXPECT_NEAR(settings_.movieVolume, 0.75f, 0.02f);
    EXPECT_FLOAT_EQ(video().volume(), settings_.movieVolume);
}

// One run through the whole cycle, where each step relies on the state left by the one before:
// pause keeps the position, stop drops the video, and play after a stop begins again.
TEST_F(FullscreenPlayerTest, PauseStopAndPlayFromTheControlBar) {
    package("movie.mp4", kLongClip);
    createMovie("movie.mp4", "Next");
    openPlayer();
    ASSERT_TRUE(runUntilPlaying());
    click("Screen/ControlBar/Pause");
    EXPECT_FALSE(video().isPlaying());
    EXPECT_TRUE(shown("Screen/ControlBar/Play"));
    EXPECT_FALSE(shown("Screen/ControlBar/Pause"));
    const double pausedAt = video().currentTime();
    // Half a second would move a running two-second clip well on, so an unchanged time proves the
    // pause.
    driver().runFor(0.5);
    EXPECT_DOUBLE_EQ(video().currentTime(), pausedAt);

    click("Screen/ControlBar/Play");
    EXPECT_TRUE(video().isPlaying());
    EXPECT_FALSE(shown("Screen/ControlBar/Play"));

    click("Screen/ControlBar/Stop");
    // Unlike a pause, a stop leaves no video ready: the seek bar's range falls to 0 and the
    // display goes black.
    EXPECT_FALSE(video().isReady());
    EXPECT_FLOAT_EQ(slider("Screen/ControlBar/SeekBar").maxValue(), 0);
    EXPECT_EQ(find("Screen/Display")->getComponent<engine::Image>()->color(),
              (engine::Color{0, 0, 0, 1}));
    EXPECT_TRUE(shown("Screen/ControlBar/Play"));

    click("Screen/ControlBar/Play");
    // After a stop the video has to be opened again, which takes some frames; after a pause it
    // played at once.
    ASSERT_TRUE(runUntilPlaying());
    EXPECT_LT(video().currentTime(), 0.2);
    // The configuration's next scene must survive the stop and the second start.
    EXPECT_TRUE(runUntilScene("Next"));
}

TEST_F(FullscreenPlayerTest, DraggingTheSeekBarMovesThePlaybackThere) {
    package("movie.mp4", kLongClip);
    createMovie("movie.mp4", "Next");
    openPlayer();
    ASSERT_TRUE(runUntilPlaying());
    const engine::SceneObject& bar = *find("Screen/ControlBar/SeekBar");
    // The clip lasts 2 s, so pressing at a quarter seeks to 0.5 s. The button stays down, which
    // holds playback still until the release.
    driver().input().next().press(along(bar, 0.25f));
    driver().step(2);
    EXPECT_TRUE(console_.contains("should start seeking!"));
    EXPECT_FALSE(video().isPlaying());
    EXPECT_NEAR(video().currentTime(), 0.5, 0.05);
    driver().input().next().move(along(bar, 0.75f));
    // The move to three quarters comes first and the release two frames later, both within the 4
    // steps. 0.75 of 2 s is 1.5 s; the tolerance is wider here because playback has resumed.
    driver().input().after(3).release(along(bar, 0.75f));
    driver().step(4);
    EXPECT_TRUE(console_.contains("should stop seeking!"));
    EXPECT_TRUE(video().isPlaying());
    EXPECT_NEAR(video().currentTime(), 1.5, 0.1);
}

}  // namespace
}  // namespace VeskUtils::Video::test
