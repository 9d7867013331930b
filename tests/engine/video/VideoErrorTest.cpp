/*
 * Feeds the video player missing, corrupt and cut-off files and checks which error it reports, and
 * when. A file that cannot be opened as a video gives LoadFailed as the only event; one that opens
 * but yields no picture gives DecodeFailed after ReadyToPlay and Started; one with some pictures
 * plays those and finishes normally. Broken files are written into the stage's temporary streaming
 * assets, so the stage has to exist before they are.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/video/VideoPlayer.h"
#include "tests/engine/video/VideoTestSupport.h"
#include "tests/support/ConsoleCapture.h"

namespace {

using engine::VideoErrorCode;
using engine::VideoEventType;
using engine::VideoLocation;
using vesk::test::VideoStage;

void write(const std::filesystem::path& file, const std::string& bytes) {
    // Binary mode keeps the bytes exactly as given, and the temporary stream closes here, so the
    // file is complete before a player opens it. The folder must already exist.
    std::ofstream(file, std::ios::binary) << bytes;
}

// The first part of a real clip: its index is whole, its pictures are cut off.
std::string headOf(const std::string& clip, double share) {
    std::ifstream in(vesk::test::videoData(clip), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The share is of bytes, not of playing time, and the product is cut down to a whole number. A
    // share of 1.0 keeps the whole file.
    bytes.resize(static_cast<std::size_t>(bytes.size() * share));
    return bytes;
}

struct BrokenCase {
    const char* label;
    VideoLocation location;
    const char* path;      // inside the streaming assets, or made absolute there
    std::string contents;  // written to the file first unless empty
    VideoErrorCode code;
};

class BrokenVideo : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenVideo, ReportsErrorWithItsCodeAndNothingElse) {
    const BrokenCase& c = GetParam();
    // Capturing starts before the stage is built, so messages from the player's whole life are
    // caught.
    vesk::test::ConsoleCapture console;
    VideoStage stage;
    const auto file = stage.content() / "StreamingAssets" / c.path;
    // Empty contents mean that no file is made, which is how the missing cases stay missing.
    if (!c.contents.empty()) {
        write(file, c.contents);
    }
    stage.player->open(c.location,
                       c.location == VideoLocation::AbsolutePath ? file.string() : c.path);
    // Called without waiting to learn whether the open worked. Neither this nor the five frames
    // may add a second event.
    stage.player->play();
    stage.driver().step(5);
    EXPECT_EQ(stage.events, std::vector<VideoEventType>{VideoEventType::Error});
    EXPECT_EQ(stage.errors.back(), c.code);
    EXPECT_EQ(stage.player->lastError(), c.code);
    EXPECT_FALSE(stage.player->isReady());
    EXPECT_FALSE(stage.player->isPlaying());
    EXPECT_TRUE(console.contains("Cannot play the video"));
    // A failed player is an ordinary closed one: it opens the next video as usual.
    stage.events.clear();
    stage.player->open(VideoLocation::RelativeToStreamingAssets, "clips/short.mp4");
    EXPECT_TRUE(stage.runUntilEvent(VideoEventType::FinishedPlaying, 200));
}

// SoundOnly is a complete sound file under a video's name: readable media, but with no picture to
// play. The labels become parts of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    MissingAndCorrupt, BrokenVideo,
    testing::Values(BrokenCase{"MissingRelative", VideoLocation::RelativeToStreamingAssets,
                               "absent.mp4", "", VideoErrorCode::LoadFailed},
                    BrokenCase{"MissingAbsolute", VideoLocation::AbsolutePath, "absent.mp4", "",
                               VideoErrorCode::LoadFailed},
                    BrokenCase{"LeavesTheFolder", VideoLocation::RelativeToStreamingAssets,
                               "../settings/launch.json", "", VideoErrorCode::LoadFailed},
                    BrokenCase{"EmptyName", VideoLocation::RelativeToStreamingAssets, "", "",
                               VideoErrorCode::LoadFailed},
                    BrokenCase{"Garbage", VideoLocation::RelativeToStreamingAssets, "garbage.mp4",
                               std::string(4096, '\x5a'), VideoErrorCode::LoadFailed},
                    BrokenCase{"Text", VideoLocation::AbsolutePath, "notes.mp4",
                               "this is not a video\n", VideoErrorCode::LoadFailed},
                    BrokenCase{"SoundOnly", VideoLocation::AbsolutePath, "tone.mp4",
                               headOf("../audio/tone_1s_44k_stereo.ogg", 1.0),
                               VideoErrorCode::LoadFailed}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(VideoErrorCode, NamesAreTheCodes) {
    // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(engine::enumName(VideoErrorCode::LoadFailed), "LoadFailed");
    EXPECT_STREQ(engine::enumName(VideoErrorCode::DecodeFailed), "DecodeFailed");
    EXPECT_STREQ(engine::enumName(VideoErrorCode::None), "None");
}

// The parameterised cases run under the name MissingAndCorrupt/BrokenVideo, so this plain test can
// share the suite name without clashing.
TEST(BrokenVideo, VideoWithAnIndexButNoPicturesOpensThenFailsToDecode) {
    vesk::test::ConsoleCapture console;
    VideoStage stage;
    const auto file = stage.content() / "StreamingAssets" / "cut.mp4";
    write(file, headOf("counter_2s_15fps_tone.mp4", 0.1));
    stage.player->open(VideoLocation::RelativeToStreamingAssets, "cut.mp4");
    stage.driver().step(5);
    // Started is raised before any picture has been decoded, so it does not promise one; the
    // missing FirstFrameReady tells the difference.
    EXPECT_EQ(stage.events,
              (std::vector<VideoEventType>{VideoEventType::ReadyToPlay, VideoEventType::Started,
                                           VideoEventType::Error}));
    EXPECT_EQ(stage.player->lastError(), VideoErrorCode::DecodeFailed);
    EXPECT_FALSE(stage.player->isPlaying());
    EXPECT_TRUE(console.contains("No picture of the video could be decoded."));
}

TEST(BrokenVideo, CutOffVideoPlaysWhatItHasAndFinishes) {
    VideoStage stage;
    const auto file = stage.content() / "StreamingAssets" / "half.mp4";
    write(file, headOf("counter_2s_15fps_tone.mp4", 0.6));
    stage.player->open(VideoLocation::AbsolutePath, file.string());
    ASSERT_TRUE(stage.runUntilEvent(VideoEventType::FinishedPlaying, 300));
    EXPECT_FALSE(stage.hasEvent(VideoEventType::Error));
    EXPECT_GE(vesk::test::frameIndex(*stage.player), 1);
    // The whole clip has 2 * 15 = 30 pictures, the last being 29. Staying below that proves the
    // end was really cut off, while the range leaves open how many pictures the kept bytes hold.
    EXPECT_LT(vesk::test::frameIndex(*stage.player), 29);
}

}  // namespace
