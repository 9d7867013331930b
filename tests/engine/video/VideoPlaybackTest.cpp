/*
 * Plays short test clips through a headless run and checks events, clock, picture and sound
 * against game time. A stage owns the driver and one player and records the player's events; a
 * test opens a clip, steps frames of 1/60 s and reads the frame number back from the picture's
 * grey level. Commands such as seek() change the player's time at once, but the picture follows on
 * the next step. The last test swaps the sound device, so there the picture no longer keeps step
 * with game time.
 */
#include <gtest/gtest.h>

#include <limits>
#include <thread>

#include "engine/video/VideoPlayer.h"
#include "tests/engine/video/VideoTestSupport.h"

namespace {

using engine::VideoEventType;
using engine::VideoLocation;
using vesk::test::frameIndex;
using vesk::test::VideoStage;

// Duration and fps describe the clip itself, and the expected frame numbers are worked out from
// them.
struct OpenCase {
    const char* label;
    VideoLocation location;
    std::string path;  // for AbsolutePath, a file of tests/data/video
    double duration;
    double fps;
    bool sound;
};

std::string pathFor(const OpenCase& c) {
    // Absolute cases read the clip straight from the source tree; relative ones name the copy the
    // stage placed in its streaming assets.
    return c.location == VideoLocation::AbsolutePath ? vesk::test::videoData(c.path).string()
                                                     : c.path;
}

class VideoPlaysToItsEnd : public testing::TestWithParam<OpenCase> {};

TEST_P(VideoPlaysToItsEnd, WithTheFourEventsInOrderAndThePictureInStep) {
    const OpenCase& c = GetParam();
    VideoStage stage;
    stage.player->open(c.location, pathFor(c));
    ASSERT_TRUE(stage.runUntilEvent(VideoEventType::Started, 10));
    EXPECT_NEAR(stage.player->duration(), c.duration, 1e-3);
    // Game time at the frame that raised Started is the zero point for all the timing below.
    const double started = stage.now();
    bool heard = false;
    // The five-second limit ends the loop for a player that never finishes, and the event check
    // below then fails.
    while (!stage.hasEvent(VideoEventType::FinishedPlaying) && stage.now() - started < 5) {
        stage.driver().step();
        const double elapsed = stage.now() - started;
        // The finishing step is left out of the checks: at 2.0 s the formula gives frame 30, but
        // the last picture is 29.
        if (stage.hasEvent(VideoEventType::FinishedPlaying)) {
            break;
        }
        // The picture on show is the one due at the clock, and the clock is the game time
        // played (which, with sound, is the sound heard).
        ASSERT_NEAR(stage.player->currentTime(), elapsed, 1e-4);
        // The small addition guards against rounding: four steps of 1/60 s at 15 fps make exactly
        // frame 1, but a sum a hair too small would be floored to 0.
        ASSERT_EQ(frameIndex(*stage.player), static_cast<int>(std::floor(elapsed * c.fps + 1e-6)));
        // Collected over the whole run, so one loud enough block counts as sound, and a silent
        // clip must never produce one.
        heard = heard || vesk::test::peak(stage.lastSound()) > 0.05f;
    }
    EXPECT_EQ(stage.events, (std::vector<VideoEventType>{
                                VideoEventType::ReadyToPlay, VideoEventType::Started,
                                VideoEventType::FirstFrameReady, VideoEventType::FinishedPlaying}));
    // The end can only be noticed on a step, so it may be off by up to one game frame.
    EXPECT_NEAR(stage.now() - started, c.duration, 1.0 / 60 + 1e-6);
    EXPECT_FALSE(stage.player->isPlaying());
    EXPECT_EQ(frameIndex(*stage.player), static_cast<int>(c.duration * c.fps) - 1);
    EXPECT_EQ(heard, c.sound);
    // An assertion that stops the test here keeps the size checks from using a null texture.
    ASSERT_TRUE(stage.player->texture());
    EXPECT_EQ(stage.player->texture()->width(), 64);
    EXPECT_EQ(stage.player->texture()->height(), 48);
}

// clips/short.mp4 is the stage's copy of the silent one-second clip, so both silent cases play the
// same pictures.
INSTANTIATE_TEST_SUITE_P(
    BothWays, VideoPlaysToItsEnd,
    testing::Values(OpenCase{"RelativeWithSound", VideoLocation::RelativeToStreamingAssets,
                             "counter_2s_15fps_tone.mp4", 2.0, 15, true},
                    OpenCase{"AbsoluteWithSound", VideoLocation::AbsolutePath,
                             "counter_2s_15fps_tone.mp4", 2.0, 15, true},
                    OpenCase{"RelativeInAFolderSilent", VideoLocation::RelativeToStreamingAssets,
                             "clips/short.mp4", 1.0, 10, false},
                    OpenCase{"AbsoluteSilent", VideoLocation::AbsolutePath,
                             "counter_1s_10fps_silent.mp4", 1.0, 10, false}),
    [](const auto& info) { return std::string(info.param.label); });

// The expected frame is the target, held within the clip's 0 to 2 s, times 15 and rounded down:
// 1.234 gives 18.51, so 18. Targets at or past the end would give 30 and show the last picture,
// 29.
struct SeekCase {
    const char* label;
    double target;
    bool playing;
    int frame;  // shown on the frame after the seek
};

class VideoSeek : public testing::TestWithParam<SeekCase> {};

TEST_P(VideoSeek, LandsWithinOneFrame) {
    const SeekCase& c = GetParam();
    VideoStage stage;
    stage.player->open(VideoLocation::RelativeToStreamingAssets, "counter_2s_15fps_tone.mp4",
                       c.playing);
    // By now a playing case is well into the clip, so its seek to 0.0 really goes backwards, while
    // a paused case still stands at the start.
    stage.driver().step(20);
    stage.player->seek(c.target);
    // Read before any step: the clamped time is in force as soon as seek() returns.
    EXPECT_NEAR(stage.player->currentTime(), std::clamp(c.target, 0.0, 2.0), 1e-9);
    stage.driver().step();
    EXPECT_EQ(frameIndex(*stage.player), c.frame);
    // A playing video also moves on by the one step taken since the seek; a paused one stays put.
    const double expected = std::clamp(c.target, 0.0, 2.0) + (c.playing ? 1.0 / 60 : 0);
    EXPECT_NEAR(stage.player->currentTime(), std::min(expected, 2.0), 1.0 / 15);
}

INSTANTIATE_TEST_SUITE_P(Targets, VideoSeek,
                         testing::Values(SeekCase{"ForwardPaused", 1.234, false, 18},
                                         SeekCase{"ForwardPlaying", 1.234, true, 18},
                                         SeekCase{"OntoAFramePaused", 0.6, false, 9},
                                         SeekCase{"BackToTheStart", 0.0, true, 0},
                                         SeekCase{"NearTheEnd", 1.95, false, 29},
                                         SeekCase{"PastTheEndIsTheEnd", 7.0, false, 29},
                                         SeekCase{"BeforeTheStartIsTheStart", -3.0, false, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(VideoPlayer, SeekedVideoPlaysOnInStepToItsEnd) {
    VideoStage stage;
    stage.player->open(VideoLocation::RelativeToStreamingAssets, "counter_2s_15fps_tone.mp4");
    stage.driver().step(10);
    stage.player->seek(1.5);
    const double from = stage.now();
    ASSERT_TRUE(stage.runUntilEvent(VideoEventType::FinishedPlaying, 200));
    // From 1.5 s only half a second of the two-second clip is left.
    EXPECT_NEAR(stage.now() - from, 0.5, 1.0 / 60 + 1e-6);
}

TEST(VideoPlayer, AfterTheEndASeekShowsThatPictureAndPlaysOnFromThere) {
    VideoStage stage;
    stage.player->open(VideoLocation::RelativeToStreamingAssets, "counter_2s_15fps_tone.mp4");
    ASSERT_TRUE(stage.runUntilEvent(VideoEventType::FinishedPlaying, 200));
    // Seeking after the end moves the picture but does not start playback again; that takes a
    // play().
    stage.player->seek(0.6);
    stage.driver().step();
    EXPECT_EQ(frameIndex(*stage.player), 9);
    EXPECT_FALSE(stage.player->isPlaying());

    // runUntilEvent() searches the whole record, so the FinishedPlaying of the first run would end
    // the second wait at once.
    stage.events.clear();
    stage.player->play();
    const double from = stage.now();
    ASSERT_TRUE(stage.runUntilEvent(VideoEventType::FinishedPlaying, 200));
    // Playback continues from the 0.6 s sought to, leaving 1.4 s. Without a seek, play() after the
    // end starts from the beginning.
    EXPECT_NEAR(stage.now() - from, 1.4, 1.0 / 60 + 1e-6);
    EXPECT_EQ(frameIndex(*stage.player), 29);
}

TEST(VideoPlayer, PauseHoldsPictureAndTimeAndPlayGoesOn) {
    VideoStage stage;
    stage.player->open(VideoLocation::RelativeToStreamingAssets, "counter_2s_15fps_tone.mp4");
    stage.driver().step(31);  // opening frame + 30 frames: 0.5 s
    stage.player->pause();
    // The texture's version is compared across the pause to show that no new picture is put into
    // it.
    const auto version = stage.player->texture()->version();
    stage.driver().step(30);
    EXPECT_EQ(stage.player->texture()->version(), version);
    EXPECT_FALSE(stage.player->isPlaying());
    EXPECT_NEAR(stage.player->currentTime(), 0.5, 1e-4);
    // 0.5 s at 15 fps is 7.5, so frame 7 is on show.
    EXPECT_EQ(frameIndex(*stage.player), 7);
    EXPECT_EQ(vesk::test::peak(stage.lastSound()), 0.0f);
    stage.player->play();
    stage.driver().step(30);
    // Thirty steps after the pause add exactly 0.5 s: going on costs no extra opening frame.
    EXPECT_NEAR(stage.player->currentTime(), 1.0, 1e-4);
    EXPECT_EQ(frameIndex(*stage.player), 15);
}

TEST(VideoPlayer, WithoutAutoPlayItShowsTheFirstFrameAndWaitsForPlay) {
    VideoStage stage;
    stage.player->open(VideoLocation::RelativeToStreamingAssets, "counter_2s_15fps_tone.mp4",
                       false);
    stage.driver().step(10);
    // The first picture is shown even though nothing plays, and Started is missing because no
    // play() has come yet.
    EXPECT_EQ(stage.events, (std::vector<VideoEventType>{VideoEventType::ReadyToPlay,
                                                         VideoEventType::FirstFrameReady}));
    EXPECT_TRUE(stage.player->isReady());
    EXPECT_FALSE(stage.player->isPlaying());
    EXPECT_EQ(frameIndex(*stage.player), 0);
    EXPECT_EQ(stage.player->currentTime(), 0.0);
    stage.player->play();
    // Raised inside play() itself, with no step in between.
    EXPECT_EQ(stage.events.back(), VideoEventType::Started);
}

TEST(VideoPlayer, PlayBeforeReadyPlaysWhenReady) {
    VideoStage stage;
    stage.player->open(VideoLocation::RelativeToStreamingAssets, "counter_2s_15fps_tone.mp4",
                       false);
    // The request comes before any frame has run, and must be remembered until the video is ready.
    stage.player->play();
    stage.driver().step();
    EXPECT_TRUE(stage.player->isPlaying());
}

TEST(VideoPlayer, StopRewindsAndPlayAfterTheEndStartsAgain) {
    VideoStage stage;
    stage.player->open(VideoLocation::RelativeToStreamingAssets, "clips/short.mp4");
    stage.driver().step(30);
    stage.player->stop();
    // The time is back at 0 after stop(), but the picture needs this step to return to frame 0.
    stage.driver().step();
    EXPECT_FALSE(stage.player->isPlaying());
    EXPECT_EQ(stage.player->currentTime(), 0.0);
    EXPECT_EQ(frameIndex(*stage.player), 0);

    stage.player->play();
    ASSERT_TRUE(stage.runUntilEvent(VideoEventType::FinishedPlaying, 100));
    stage.events.clear();
    stage.player->play();
    stage.driver().step(3);
    // The video is still open, so a second run raises neither ReadyToPlay nor FirstFrameReady
    // again.
    EXPECT_EQ(stage.events, std::vector<VideoEventType>{VideoEventType::Started});
    EXPECT_TRUE(stage.player->isPlaying());
    // Three steps are 0.05 s, half a picture at 10 fps, so frame 0 is still on show.
    EXPECT_EQ(frameIndex(*stage.player), 0);
}

TEST(VideoPlayer, LoopingVideoReportsEachLoopPointAndPlaysOn) {
    VideoStage stage;
    // Set before open(), so the setting has to survive the opening of a video.
    stage.player->setLoop(true);
    stage.player->open(VideoLocation::RelativeToStreamingAssets, "clips/short.mp4");
    stage.driver().step(1 + 150);  // two and a half times through the one-second clip
    // The ends at 1 s and 2 s are both reported; the remaining half second leaves the clip at
    // frame 5.
    EXPECT_EQ(std::count(stage.events.begin(), stage.events.end(), VideoEventType::FinishedPlaying),
              2);
    EXPECT_TRUE(stage.player->isPlaying());
    EXPECT_NEAR(stage.player->currentTime(), 0.5, 1.0 / 60 + 1e-6);
    EXPECT_EQ(frameIndex(*stage.player), 5);
}

TEST(VideoPlayer, SoundTrackGoesThroughTheMixerAtThePlayersVolume) {
    VideoStage stage;
    stage.player->open(VideoLocation::RelativeToStreamingAssets, "counter_2s_15fps_tone.mp4");
    stage.driver().step(20);
    const float full = vesk::test::peak(stage.lastSound());
    EXPECT_GT(full, 0.05f);
    auto group = engine::AudioMixerGroup::named("Movies");
    group.setVolume(0.5f);
    stage.player->setMixerGroup(group);
    stage.player->setVolume(0.5f);
    stage.driver().step(20);
    // The player's volume and its group's multiply: 0.5 * 0.5 = 0.25 of the first peak.
    EXPECT_NEAR(vesk::test::peak(stage.lastSound()), full * 0.25f, full * 0.05f);
    stage.player->setVolume(0.0f);
    stage.driver().step();
    EXPECT_EQ(vesk::test::peak(stage.lastSound()), 0.0f);
}

TEST(VideoPlayer, CloseReleasesEverythingAndRaisesNothingMore) {
    VideoStage stage;
    stage.player->open(VideoLocation::RelativeToStreamingAssets, "counter_2s_15fps_tone.mp4");
    stage.driver().step(5);
    stage.player->close();
    const auto seen = stage.events.size();
    // 200 frames are longer than the whole clip, so a player still running unseen would have
    // reached its end by now.
    stage.driver().step(200);
    EXPECT_EQ(stage.events.size(), seen);
    EXPECT_FALSE(stage.player->isReady());
    EXPECT_FALSE(stage.player->isPlaying());
    EXPECT_FALSE(stage.player->texture());
    EXPECT_EQ(vesk::test::peak(stage.lastSound()), 0.0f);
}

TEST(VideoPlayer, ListenerMayCloseThePlayerWhenItIsReady) {
    VideoStage stage;
    // The stage's own listener was added first, so it records ReadyToPlay before this one closes
    // the player. Auto-play is on, yet no Started may follow a close made inside the event.
    stage.player->events.add(
        [&](engine::VideoPlayer& p, VideoEventType type, engine::VideoErrorCode) {
            if (type == VideoEventType::ReadyToPlay) {
                p.close();
            }
        });
    stage.player->open(VideoLocation::RelativeToStreamingAssets, "counter_2s_15fps_tone.mp4");
    stage.driver().step(5);
    EXPECT_EQ(stage.events, std::vector<VideoEventType>{VideoEventType::ReadyToPlay});
    EXPECT_FALSE(stage.player->isReady());
}

TEST(VideoPlayer, DestroyedWhilePlayingFallsSilent) {
    VideoStage stage;
    stage.player->open(VideoLocation::RelativeToStreamingAssets, "counter_2s_15fps_tone.mp4");
    stage.driver().step(10);
    // The player goes with its object, so from here on the test asks only the device, not
    // stage.player.
    stage.player->sceneObject().destroy();
    stage.driver().step(3);
    EXPECT_EQ(vesk::test::peak(stage.lastSound()), 0.0f);
}

}  // namespace

namespace {

// A sound card that never asks for sound: the player must not wait for anything it decodes.
class IdleRealtimeDevice final : public engine::AudioDevice {
public:
    int sampleRate() const override { return 48000; }
    bool realtime() const override { return true; }
    // The mixer is ignored and never asked for a block, although realtime() says that the device
    // keeps its own time.
    void start(engine::AudioMixer&) override {}
    void stop() override {}
};

TEST(VideoPlayer, OnARealtimeDeviceItShowsWhatIsDecodedWithoutWaiting) {
    VideoStage stage;
    // The device is swapped before the video opens. lastSound() casts the device to
    // NullAudioDevice, so it must not be used after this.
    stage.driver().runtime().system<engine::AudioMixer>().setDevice(
        std::make_unique<IdleRealtimeDevice>());
    stage.player->open(VideoLocation::RelativeToStreamingAssets, "clips/short.mp4");
    // Nothing waits for the decoder, so on a busy machine the frame loop may run any number of
    // frames before the decoder's thread is given the processor: no frame budget, only the test
    // run's own time limit for a player that never ends.
    ASSERT_TRUE(stage.driver().runUntil(
        [&] {
            // Gives the decoder's thread a chance to run between frames.
            std::this_thread::yield();
            return stage.hasEvent(VideoEventType::FinishedPlaying);
        },
        std::numeric_limits<int>::max()));
    EXPECT_EQ(stage.events, (std::vector<VideoEventType>{
                                VideoEventType::ReadyToPlay, VideoEventType::Started,
                                VideoEventType::FirstFrameReady, VideoEventType::FinishedPlaying}));
    // Pictures may be skipped on the way, but the last of the ten still has to be on show at the
    // end.
    EXPECT_EQ(frameIndex(*stage.player), 9);
}

}  // namespace
