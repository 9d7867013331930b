/*
 * Checks playback of audio sources against the virtual clock and the samples that reach the audio
 * device. A headless driver advances time in fixed frames, so positions and endings can be worked
 * out to the exact frame. The tests set up a source, step the driver, and read either the source's
 * own state or the last block of mixed output. That block belongs to a null device, so no sound
 * hardware is needed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/audio/AudioTestData.h"
#include "tests/support/ConsoleCapture.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using vesk::test::audioData;

// A clip with the same value in every sample makes the output level predictable wherever the block
// happens to fall. The frame count is rounded, not cut off, so a product just under a whole number
// loses no frame: 0.5 s at 24000 Hz gives 12000 frames.
AudioClip constantClip(float level, float seconds, int frequency = 24000) {
    const auto frames = static_cast<std::size_t>(std::lround(seconds * frequency));
    return AudioClip::fromSamples("constant", frequency, 1, std::vector<float>(frames, level));
}

// A running engine with one audio source in it. The driver is declared first because the scene
// object is created inside its runtime. The source belongs to that object, so the pointer is valid
// only while the object lives.
class Speaker {
public:
    explicit Speaker(double frameTime = 1.0 / 60) : driver(frameTime) {
        source = &engine::SceneObject::create("Speaker").addComponent<AudioSource>();
        // Playback should start only when a test asks for it; the tests of playOnAwake turn it on
        // again.
        source->setPlayOnAwake(false);
    }
    double now() { return driver.runtime().time().time; }
    void playFor(AudioClip clip, int frames) {
        source->setClip(std::move(clip));
        source->play();
        driver.step(frames);
    }
    // The cast is unchecked and relies on the headless driver's mixer using the null device. The
    // samples are interleaved, left then right. The result is a reference into the device, so read
    // it after the step it is meant for.
    const std::vector<float>& lastBlock() {
        auto& mixer = driver.runtime().system<engine::AudioMixer>();
        return static_cast<engine::NullAudioDevice&>(mixer.device()).lastBlock();
    }

    engine::HeadlessDriver driver;
    AudioSource* source;
};

// The frame count is the length divided by the frame time, rounded up: 1.25 s at 1/60 s is 75
// frames, while at 1/30 s it is 37.5 and so 38.
struct CompletionCase {
    const char* file;
    double frameTime;
    int frames;  // the frame on which the clip has ended
};

class AudioSourceCompletion : public testing::TestWithParam<CompletionCase> {};

TEST_P(AudioSourceCompletion, EndsAfterExactlyItsLengthOfGameTime) {
    const CompletionCase& c = GetParam();
    Speaker speaker(c.frameTime);
    speaker.source->setClip(AudioClip::fromFile(audioData(c.file)));
    const float length = speaker.source->clip().length();
    speaker.source->play();
    const double started = speaker.now();
    // Stops one frame short of the end, where the source must still play and its position must
    // match the game time that has passed. The single step after that must end it.
    speaker.driver.step(c.frames - 1);
    EXPECT_TRUE(speaker.source->isPlaying());
    EXPECT_NEAR(speaker.source->time(), speaker.now() - started, 1e-4);
    EXPECT_LT(speaker.now() - started, length);
    speaker.driver.step();
    EXPECT_FALSE(speaker.source->isPlaying());
    // The small addition absorbs rounding: 75 added steps of 1/60 s may come to slightly less than
    // 1.25.
    EXPECT_GE(speaker.now() - started + 1e-9, length);
    // A clip that runs out is rewound, just as after stop, so the next play starts from the
    // beginning.
    EXPECT_EQ(speaker.source->time(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    ClipsAndFrameRates, AudioSourceCompletion,
    testing::Values(CompletionCase{"tone_1250ms_8k_mono_s16.wav", 1.0 / 60, 75},
                    CompletionCase{"tone_1250ms_8k_mono_s16.wav", 1.0 / 30, 38},
                    CompletionCase{"tone_500ms_22k_stereo_u8.wav", 0.02, 25},
                    CompletionCase{"tone_250ms_16k_mono_f32.wav", 0.02, 13},
                    CompletionCase{"tone_1s_44k_stereo.ogg", 1.0 / 60, 60}),
    [](const auto& info) {
        // The index keeps names apart even if two cases share a frame count; the first is
        // Case0_75Frames.
        return "Case" + std::to_string(info.index) + "_" + std::to_string(info.param.frames) +
               "Frames";
    });

TEST(AudioSource, PauseKeepsThePositionAndPlayResumesThere) {
    Speaker speaker;
    speaker.playFor(constantClip(0.5f, 1.0f), 18);  // 0.3 s
    speaker.source->pause();
    // A whole second passes while paused, as long as the clip itself, and must not move the
    // position.
    speaker.driver.step(60);
    EXPECT_FALSE(speaker.source->isPlaying());
    EXPECT_NEAR(speaker.source->time(), 0.3f, 1e-4);
    EXPECT_EQ(speaker.lastBlock().front(), 0.0f);

    speaker.source->play();
    // 18 frames before the pause and 41 after it make 59 of the clip's 60, so the next step has to
    // end it.
    speaker.driver.step(41);
    EXPECT_TRUE(speaker.source->isPlaying());
    EXPECT_NEAR(speaker.source->time(), 59.0f / 60, 1e-4);
    speaker.driver.step();
    EXPECT_FALSE(speaker.source->isPlaying());
}

TEST(AudioSource, StopRewindsAndPlayStartsAgainFromTheBeginning) {
    Speaker speaker;
    speaker.playFor(constantClip(0.5f, 1.0f), 30);
    speaker.source->stop();
    EXPECT_FALSE(speaker.source->isPlaying());
    EXPECT_EQ(speaker.source->time(), 0.0f);
    speaker.source->play();
    // Had play resumed at 0.5 s, the clip would have ended after 30 more frames; still playing
    // after 59 shows that it began at 0.
    speaker.driver.step(59);
    EXPECT_TRUE(speaker.source->isPlaying());
}

TEST(AudioSource, PlayWhilePlayingKeepsGoing) {
    Speaker speaker;
    speaker.playFor(constantClip(0.5f, 1.0f), 30);
    speaker.source->play();
    // 30 frames are 0.5 s. A play that restarted the clip would put the position back to 0.
    EXPECT_NEAR(speaker.source->time(), 0.5f, 1e-4);
}

TEST(AudioSource, TimeSetWhilePausedIsWherePlayResumes) {
    Speaker speaker;
    speaker.playFor(constantClip(0.5f, 1.0f), 6);
    speaker.source->pause();
    speaker.source->setTime(0.75f);
    speaker.source->play();
    // From 0.75 s the clip has 0.25 s left, which is 15 frames: after 14 it plays, and the 15th
    // ends it. From the paused position of 0.1 s it would take 54.
    speaker.driver.step(14);
    EXPECT_TRUE(speaker.source->isPlaying());
    speaker.driver.step();
    EXPECT_FALSE(speaker.source->isPlaying());
}

TEST(AudioSource, TimeIsClampedToTheClipAndTheEndStopsOnTheNextFrame) {
    Speaker speaker;
    speaker.source->setClip(constantClip(0.5f, 1.0f));
    speaker.source->setTime(-1.0f);
    EXPECT_EQ(speaker.source->time(), 0.0f);
    speaker.source->play();
    speaker.source->setTime(5.0f);
    // Setting a time past the end gives the clip's length, 1 s. The position stays there until the
    // next frame, which is where the source stops.
    EXPECT_FLOAT_EQ(speaker.source->time(), 1.0f);
    speaker.driver.step();
    EXPECT_FALSE(speaker.source->isPlaying());
}

TEST(AudioSource, LoopingSourcePlaysOnAndWraps) {
    Speaker speaker;
    speaker.source->setClip(constantClip(0.5f, 0.5f));
    speaker.source->setLoop(true);
    speaker.source->play();
    speaker.driver.step(48);  // 0.8 s
    EXPECT_TRUE(speaker.source->isPlaying());
    // 0.8 s into a clip of 0.5 s is 0.3 s into its second round.
    EXPECT_NEAR(speaker.source->time(), 0.3f, 1e-4);
}

TEST(AudioSource, NewClipStopsAndRewinds) {
    Speaker speaker;
    speaker.playFor(constantClip(0.5f, 1.0f), 10);
    speaker.source->setClip(constantClip(0.25f, 1.0f));
    // Checked without a step in between, so it is setClip itself that stops and rewinds.
    EXPECT_FALSE(speaker.source->isPlaying());
    EXPECT_EQ(speaker.source->time(), 0.0f);
}

struct LevelCase {
    float sourceVolume;
    float groupVolume;  // negative: no group
    float expected;
};

class AudioSourceLevels : public testing::TestWithParam<LevelCase> {};

TEST_P(AudioSourceLevels, OutputIsClipTimesVolumeTimesGroup) {
    const LevelCase& c = GetParam();
    Speaker speaker;
    // At 2 s the clip is far longer than the one frame played, so it cannot end inside the block
    // being checked.
    speaker.source->setClip(constantClip(0.8f, 2.0f));
    speaker.source->setVolume(c.sourceVolume);
    if (c.groupVolume >= 0) {
        auto group = engine::AudioMixerGroup::named("Effects");
        group.setVolume(c.groupVolume);
        speaker.source->setMixerGroup(group);
    }
    speaker.source->play();
    speaker.driver.step();
    ASSERT_FALSE(speaker.lastBlock().empty());
    EXPECT_NEAR(speaker.lastBlock().front(), c.expected, 1e-6);
    // The first sample of the interleaved block is a left one and the last a right one, so this
    // also shows the mono clip on both sides.
    EXPECT_NEAR(speaker.lastBlock().back(), c.expected, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(VolumesAndGroups, AudioSourceLevels,
                         testing::Values(LevelCase{1.0f, -1.0f, 0.8f}, LevelCase{0.5f, -1.0f, 0.4f},
                                         LevelCase{1.0f, 0.25f, 0.2f}, LevelCase{0.5f, 0.5f, 0.2f},
                                         LevelCase{1.5f, 2.0f, 0.8f}, LevelCase{-1.0f, 1.0f, 0.0f},
                                         LevelCase{1.0f, 0.0f, 0.0f}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(AudioSource, GroupVolumeChangeReachesPlayingSourcesAndSourcesAddUp) {
    Speaker speaker;
    auto music = engine::AudioMixerGroup::named("Music");
    // Asking for a name twice gives the same group, so a volume set through one handle holds for
    // sources that use another.
    EXPECT_EQ(engine::AudioMixerGroup::named("Music"), music);
    auto& second = engine::SceneObject::create("Other").addComponent<AudioSource>();
    for (AudioSource* s : {speaker.source, &second}) {
        s->setClip(constantClip(0.25f, 2.0f));
        s->setMixerGroup(music);
        s->play();
    }
    speaker.driver.step();
    // Two sources at 0.25 add up to 0.5, which relies on the group starting at full volume.
    // Halving the group then brings the sum to 0.25 without touching either source.
    EXPECT_NEAR(speaker.lastBlock().front(), 0.5f, 1e-6);
    music.setVolume(0.5f);
    speaker.driver.step();
    EXPECT_NEAR(speaker.lastBlock().front(), 0.25f, 1e-6);
}

TEST(AudioSource, MonoPlaysOnBothSidesAndStereoKeepsThem) {
    Speaker speaker;
    speaker.source->setClip(
        AudioClip::fromSamples("pair", 48000, 2, std::vector<float>{0.5f, -0.25f, 0.5f, -0.25f}));
    // The clip is only two frames long, so it has to loop to last for a whole block.
    speaker.source->setLoop(true);
    speaker.source->play();
    speaker.driver.step();
    EXPECT_NEAR(speaker.lastBlock()[0], 0.5f, 1e-6);
    EXPECT_NEAR(speaker.lastBlock()[1], -0.25f, 1e-6);
}

TEST(AudioSource, DestroyedSourceFallsSilent) {
    Speaker speaker;
    speaker.source->setClip(constantClip(0.5f, 2.0f));
    speaker.source->play();
    speaker.driver.step();
    // The source goes with its object, so the pointer must not be used from here on. The mixer is
    // read instead.
    speaker.source->sceneObject().destroy();
    // Two frames are stepped so that the block checked was mixed well after the object was
    // destroyed.
    speaker.driver.step(2);
    EXPECT_EQ(speaker.lastBlock().front(), 0.0f);
}

TEST(AudioSource, InactiveSourceDoesNotPlayAndSaysSo) {
    Speaker speaker;
    speaker.source->setClip(constantClip(0.5f, 1.0f));
    speaker.source->sceneObject().setActive(false);
    // Capturing begins just before play, so the message found can only come from that call or
    // later.
    vesk::test::ConsoleCapture console;
    speaker.source->play();
    EXPECT_FALSE(speaker.source->isPlaying());
    EXPECT_TRUE(console.contains("not active and enabled"));
}

TEST(AudioSource, DeactivatingStopsAndPlayOnAwakePlaysOnEnable) {
    Speaker speaker;
    speaker.source->setClip(constantClip(0.5f, 1.0f));
    speaker.source->setPlayOnAwake(true);
    // Turning the object off and on again enables the source anew, and that starts it when
    // playOnAwake is set. No frame is needed for it.
    speaker.source->sceneObject().setActive(false);
    speaker.source->sceneObject().setActive(true);
    EXPECT_TRUE(speaker.source->isPlaying());
    speaker.driver.step(10);
    speaker.source->sceneObject().setActive(false);
    EXPECT_FALSE(speaker.source->isPlaying());
    // Deactivating acts like stop and not like pause: the position of 10 frames is lost.
    EXPECT_EQ(speaker.source->time(), 0.0f);
}

}  // namespace
