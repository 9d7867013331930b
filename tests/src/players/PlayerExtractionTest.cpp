/*
 * Checks when the player copies a packaged video to a temporary file before playing it, and when
 * that file is deleted. The movie's type and the stored playback mode decide together, so start
 * sets both and opens the player, and the tests then look at the disk and the console.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "src/data/MobileVideoPlaybackMode.h"
#include "src/navigation/MovieConfig.h"
#include "tests/src/players/PlayerFixture.h"

namespace VeskUtils::Video::test {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode so that no line ending is translated; a file that cannot be opened gives an
// empty string.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PlayerExtractionTest : public PlayerTest {
protected:
    // Lies in the folder the fixture sets as persistent data.
    fs::path tempVideo() const { return data_ / "data" / "vesk_tmp.mp4"; }
    void start(MovieType type, MobileVideoPlaybackMode mode) {
        // The mode must be stored before openPlayer, which starts the player that reads it.
        settings_.playbackMode = static_cast<int>(mode);
        package("logo.mp4", kLongClip);
        // Not skippable and without controls or a back button, so the video's end is what leads on
        // to "Next".
        MovieConfig::Create("logo.mp4", "Next", "Next", false, false, false, false, false, type,
                            true);
        openPlayer();
    }
};

struct ExtractionCase {
    const char* label;
    MovieType type;
    MobileVideoPlaybackMode mode;
    bool extracted;
};

class OpeningAVideo : public PlayerExtractionTest,
                      public testing::WithParamInterface<ExtractionCase> {};

TEST_P(OpeningAVideo, GoesThroughATemporaryFileWhenForcedOrWhenTheSettingAsks) {
    const ExtractionCase& c = GetParam();
    start(c.type, c.mode);
    ASSERT_TRUE(runUntilPlaying());
    // Checked while the video plays, since the file does not outlive the player.
    EXPECT_EQ(fs::exists(tempVideo()), c.extracted);
    EXPECT_EQ(console_.contains("Extracted logo.mp4 to " + tempVideo().string()), c.extracted);
    if (c.extracted) {
        // The copy must be complete, byte for byte, and not merely present.
        EXPECT_EQ(bytesOf(tempVideo()), bytesOf(content_ / "StreamingAssets" / "logo.mp4"));
    }
}

// Either a forced type or the file system setting is enough for a copy. STREAMING_ASSETS does not
// override that setting; only a normal movie with the package setting plays directly.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningAVideo,
    testing::Values(ExtractionCase{"ForcedWhileTheSettingSaysPackage", MovieType::FORCED_TEMP_FILE,
                                   MobileVideoPlaybackMode::FROM_STREAMING_ASSETS, true},
                    ExtractionCase{"ForcedWhileTheSettingSaysFile", MovieType::FORCED_TEMP_FILE,
                                   MobileVideoPlaybackMode::FROM_FILE_SYSTEM, true},
                    ExtractionCase{"NormalWhileTheSettingSaysFile", MovieType::NORMAL,
                                   MobileVideoPlaybackMode::FROM_FILE_SYSTEM, true},
                    ExtractionCase{"StreamingAssetsWhileTheSettingSaysFile",
                                   MovieType::STREAMING_ASSETS,
                                   MobileVideoPlaybackMode::FROM_FILE_SYSTEM, true},
                    ExtractionCase{"NormalWhileTheSettingSaysPackage", MovieType::NORMAL,
                                   MobileVideoPlaybackMode::FROM_STREAMING_ASSETS, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(PlayerExtractionTest, AnExtractedVideoPlaysToItsEndAndItsFileGoesWithThePlayer) {
    start(MovieType::FORCED_TEMP_FILE, MobileVideoPlaybackMode::FROM_STREAMING_ASSETS);
    ASSERT_TRUE(runUntilPlaying());
    // Two seconds is the full length of the packaged clip, so the player has opened the whole
    // copy.
    EXPECT_FLOAT_EQ(video().duration(), 2);
    EXPECT_TRUE(runUntilScene("Next"));
    EXPECT_FALSE(fs::exists(tempVideo()));
}

TEST_F(PlayerExtractionTest, StoppingDeletesTheTemporaryFileWhenTheSettingAsksForFiles) {
    start(MovieType::NORMAL, MobileVideoPlaybackMode::FROM_FILE_SYSTEM);
    ASSERT_TRUE(runUntilPlaying());
    ASSERT_TRUE(fs::exists(tempVideo()));
    // Calls Stop directly and stays in the scene, so the deletion must come from the stop itself
    // and not from the player's destruction.
    player().Stop();
    EXPECT_FALSE(fs::exists(tempVideo()));
}

}  // namespace
}  // namespace VeskUtils::Video::test
