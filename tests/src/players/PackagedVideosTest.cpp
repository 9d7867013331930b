/*
 * Decodes the product's real videos, without a player or scene, and checks each against its
 * caption file. A video is opened first, then its length and cues are checked, and last its sound
 * is cut into short windows whose loudness picks out the speech that a cue must cover.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Resources.h"
#include "engine/video/VideoDecoder.h"
#include "src/sound/WebVttParser.h"
#include "tests/support/SourceDir.h"

namespace VeskUtils::Video::test {
namespace {

using Sound::CaptionCue;

// The decoder is asked for this rate and the window size is worked out from it, so both must use
// the same value.
constexpr int kRate = 44100;
// Loudness is measured over windows this long.
constexpr double kWindow = 0.1;

std::filesystem::path streamingAssets() {
    return vesk::test::sourceDir() / "content" / "StreamingAssets";
}

// The loudness (root mean square, both channels) of each window of the video's sound.
std::vector<double> loudness(engine::VideoDecoder& decoder) {
    // 44100 × 0.1 is 4410 frames, with two samples each, so the buffer holds 8820 floats.
    std::vector<float> window(static_cast<std::size_t>(kRate * kWindow) * 2);
    std::vector<double> levels;
    while (const std::size_t frames = decoder.takeSound(window, true)) {
        double sum = 0;
        for (std::size_t i = 0; i < frames * 2; ++i) {
            sum += double(window[i]) * window[i];
        }
        // Divides by the samples received, not the buffer size, so a short last window is not
        // measured as too quiet.
        levels.push_back(std::sqrt(sum / double(frames * 2)));
    }
    return levels;
}

// The whole window must fit in one cue, widened by the slack at both ends. A window from 2.0 to
// 2.1 s passes for a cue from 2.1 to 4.0 s, because 2.1 - 0.15 is 1.95.
bool captioned(const std::vector<CaptionCue>& cues, double from, double to) {
    // A cue's times come from the spoken clip; the window may straddle its edges.
    constexpr double kSlack = 0.15;
    return std::any_of(cues.begin(), cues.end(), [&](const CaptionCue& cue) {
        return cue.start - kSlack <= from && to <= cue.end + kSlack;
    });
}

struct PackagedVideo {
    std::string file;
    // Bounds on the length in seconds, both inclusive.
    double shortest;
    double longest;
};

class PackagedVideosTest : public testing::TestWithParam<PackagedVideo> {};

// Each packaged video plays for its length, has its captions beside it, and every loud stretch of
// its sound (the narration over the quieter music) falls inside a caption.
TEST_P(PackagedVideosTest, HasItsLengthAndCaptionsThatCoverItsSpeech) {
    const PackagedVideo& v = GetParam();
    const auto path = streamingAssets() / v.file;
    engine::VideoDecoder decoder(path, kRate);
    // Waits for the opening to finish, as the length and sound read below depend on it.
    ASSERT_EQ(decoder.waitUntilOpened(), engine::VideoDecoder::Status::Ready) << v.file;
    const engine::VideoInfo info = decoder.info();
    EXPECT_GE(info.duration, v.shortest);
    EXPECT_LE(info.duration, v.longest);
    ASSERT_TRUE(info.hasSound);

    // The suffix is added to the full name, as in "intro.mp4.vtt".
    const auto text = engine::readFile(path.string() + ".vtt");
    ASSERT_TRUE(text) << v.file << ".vtt";
    std::vector<CaptionCue> cues;
    ASSERT_NO_THROW(cues = Sound::WebVttParser::parse(*text));
    ASSERT_FALSE(cues.empty());
    for (std::size_t i = 0; i < cues.size(); ++i) {
        EXPECT_FALSE(cues[i].text.empty());
        EXPECT_LT(cues[i].start, cues[i].end);
        EXPECT_LE(cues[i].end, info.duration);
        if (i > 0) {
            // Cues must be in time order; one may start exactly where the last ended.
            EXPECT_LE(cues[i - 1].end, cues[i].start) << "cue " << i << " overlaps";
        }
    }

    const std::vector<double> levels = loudness(decoder);
    // Allows one window fewer than the length suggests: 2.55 s needs at least 24.
    ASSERT_GE(levels.size(), std::size_t(info.duration / kWindow) - 1);
    const double loudest = *std::max_element(levels.begin(), levels.end());
    std::size_t speech = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The threshold follows each video's own level: with a loudest window of 0.3, those above
        // 0.1 count as speech.
        if (levels[i] > loudest / 3) {
            ++speech;
            EXPECT_TRUE(captioned(cues, double(i) * kWindow, double(i + 1) * kWindow))
                << v.file << ": loud sound at " << double(i) * kWindow << " s without a caption";
        }
    }
    // A silent track would pass the loop without a single check, so some speech is required.
    EXPECT_GT(speech, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Videos, PackagedVideosTest,
    testing::Values(PackagedVideo{"cap1part1.mp4", 20, 60}, PackagedVideo{"cap1part2.mp4", 20, 60},
                    PackagedVideo{"cap2part1.mp4", 20, 60}, PackagedVideo{"cap2part2.mp4", 20, 60},
                    PackagedVideo{"intro.mp4", 20, 60}, PackagedVideo{"logo.mp4", 2, 3}),
    [](const auto& info) {
        // Test names may not contain a dot, so "logo.mp4" becomes "logo".
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

}  // namespace
}  // namespace VeskUtils::Video::test
