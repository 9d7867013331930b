/*
 * Checks how sound clips come into being: decoded from a file, built from raw samples, or loaded
 * by resource path from the content folder. The decoding tests compare each sound file with the
 * values it was generated from. The error tests tell an unreadable file from an undecodable one
 * and from bad arguments. The resource tests point the global content path at a temporary folder,
 * and there a failed load gives an empty clip instead of an exception.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/core/Errors.h"
#include "engine/platform/Paths.h"
#include "tests/engine/audio/AudioTestData.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::AudioClip;
using vesk::test::audioData;

struct ClipCase {
    const char* file;
    const char* name;
    int frequency;
    int channels;
    float length;
    float peak;  // the generator's tones peak at 1/8 of full scale, spread over two channels
};

// GoogleTest accepts only letters, digits and underscores in parameterized test names, so
// tone_1s_44k_stereo.ogg becomes tone_1s_44k_stereo_ogg. Names must also stay unique, so two files
// that differ only in punctuation would clash.
std::string caseName(const std::string& file) {
    std::string name = file;
    for (char& ch : name) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold for non-ASCII bytes.
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return name;
}

class AudioClipFormats : public testing::TestWithParam<ClipCase> {};

TEST_P(AudioClipFormats, DecodesNameRateChannelsLengthAndLevel) {
    const ClipCase& c = GetParam();
    const AudioClip clip = AudioClip::fromFile(audioData(c.file));
    EXPECT_EQ(clip.name(), c.name);
    EXPECT_EQ(clip.frequency(), c.frequency);
    EXPECT_EQ(clip.channels(), c.channels);
    // A millisecond of tolerance is 8 frames at 8000 Hz and about 44 at 44100 Hz.
    EXPECT_NEAR(clip.length(), c.length, 1e-3);
    float peak = 0;
    for (float s : clip.samples()) {
        // The absolute value lets a negative half-wave count as well, and the loop runs over the
        // samples of all channels together.
        peak = std::max(peak, std::abs(s));
    }
    // The tolerance leaves room for coarse samples and lossy coding: one step of an 8-bit sample
    // is 1/128, about 0.008. The stereo value 0.088 is 0.125 divided by the square root of 2.
    EXPECT_NEAR(peak, c.peak, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    WavAndOgg, AudioClipFormats,
    testing::Values(
        ClipCase{"tone_1250ms_8k_mono_s16.wav", "tone_1250ms_8k_mono_s16", 8000, 1, 1.25f, 0.125f},
        ClipCase{"tone_500ms_22k_stereo_u8.wav", "tone_500ms_22k_stereo_u8", 22050, 2, 0.5f,
                 0.088f},
        ClipCase{"tone_250ms_16k_mono_f32.wav", "tone_250ms_16k_mono_f32", 16000, 1, 0.25f, 0.125f},
        ClipCase{"tone_1s_44k_stereo.ogg", "tone_1s_44k_stereo", 44100, 2, 1.0f, 0.088f}),
    [](const auto& info) { return caseName(info.param.file); });

TEST(AudioClip, WavLengthIsItsFrameCountOverItsRate) {
    const AudioClip clip = AudioClip::fromFile(audioData("tone_1250ms_8k_mono_s16.wav"));
    // 10000 frames / 8000 frames per second = 1.25 s.
    EXPECT_EQ(clip.frameCount(), 10000);
    EXPECT_FLOAT_EQ(clip.length(), 1.25f);
}

TEST(AudioClip, FileErrorsAreIOAndFormatErrors) {
    vesk::test::TempDir dir;
    // The unnamed streams close at the end of their statements, so both files are complete on disk
    // before they are read.
    std::ofstream(dir / "noise.wav") << "RIFF but nothing after it";
    std::ofstream(dir / "text.ogg") << "hello";
    // A file that is not there is an IOError. The two below can be opened but hold no sound, which
    // makes them a FormatError, even when the first bytes look right.
    EXPECT_THROW(AudioClip::fromFile(dir / "missing.wav"), engine::IOError);
    EXPECT_THROW(AudioClip::fromFile(dir / "noise.wav"), engine::FormatError);
    EXPECT_THROW(AudioClip::fromFile(dir / "text.ogg"), engine::FormatError);
}

TEST(AudioClip, SamplesMustFillWholeFrames) {
    // Three samples over two channels would be one and a half frames.
    EXPECT_THROW(AudioClip::fromSamples("odd", 8000, 2, {0.1f, 0.2f, 0.3f}), engine::ArgumentError);
    // No samples at all still make whole frames, so here it is the rate of 0 that is refused, and
    // with a different error type.
    EXPECT_THROW(AudioClip::fromSamples("none", 0, 1, {}), engine::ArgumentOutOfRangeError);
}

class AudioClipResources : public testing::Test {
protected:
    // The content path is shared by the whole process, so it is saved here and put back in
    // TearDown; otherwise later tests would look for their content in a deleted folder.
    void SetUp() override {
        previous_ = engine::Paths::content();
        engine::Paths::setContent(content_.path());
        std::filesystem::create_directories(content_ / "Resources" / "Sounds");
    }
    void TearDown() override { engine::Paths::setContent(previous_); }
    // Copies a test sound under a new name, which lets a test see that the clip is named after the
    // resource and not after the original file.
    void addResource(const std::string& file, const std::string& as) {
        std::filesystem::copy_file(audioData(file), content_ / "Resources" / "Sounds" / as);
    }

    vesk::test::TempDir content_;
    std::filesystem::path previous_;
};

TEST_F(AudioClipResources, LoadsByPathWithoutExtensionAndSharesTheClip) {
    addResource("tone_1s_44k_stereo.ogg", "bell.ogg");
    addResource("tone_1250ms_8k_mono_s16.wav", "voice.wav");
    const AudioClip bell = AudioClip::load("Sounds/bell");
    const AudioClip voice = AudioClip::load("Sounds/voice");
    ASSERT_TRUE(bell);
    ASSERT_TRUE(voice);
    EXPECT_EQ(bell.name(), "bell");
    EXPECT_EQ(bell.resourcePath(), "Sounds/bell");
    EXPECT_FLOAT_EQ(voice.length(), 1.25f);
    // A second load of the same path must give a clip equal to the first.
    EXPECT_EQ(AudioClip::load("Sounds/bell"), bell);
}

TEST_F(AudioClipResources, MissingResourceIsEmptyAndDamagedOneWarns) {
    std::ofstream(content_ / "Resources" / "Sounds" / "broken.wav") << "RIFF....WAVEjunk";
    // Capturing begins before the loads, so the report about the damaged file is caught.
    vesk::test::ConsoleCapture console;
    EXPECT_FALSE(AudioClip::load("Sounds/absent"));
    EXPECT_FALSE(AudioClip::load("Sounds/broken"));
    EXPECT_TRUE(console.contains("broken.wav"));
}

}  // namespace
