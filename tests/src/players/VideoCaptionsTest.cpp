/*
 * Plays a lesson with a caption file beside it and checks what is drawn, from the caption object's
 * state down to the pixels of the rendered frame. The fixture writes the clip, the optional
 * captions and the MovieConfig, and these have to be in place before the player opens. The second
 * group of tests covers the ways in which no caption may appear and how many warnings each one
 * logs.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "src/navigation/MovieConfig.h"
#include "src/ui/CaptionDisplay.h"
#include "tests/src/players/PlayerFixture.h"

namespace VeskUtils::Video::test {
namespace {

// One cue from 0.3 s to 1.0 s, well inside the two-second clip, with letters beyond ASCII.
constexpr const char* kCue = "WEBVTT\n\n00:00.300 --> 00:01.000\nBună ziua!\n";

class VideoCaptionsTest : public PlayerTest {
protected:
    // The screen size is static and the offscreen tests run at 1280 by 720, so the size found at
    // construction is put back for later tests.
    ~VideoCaptionsTest() override { engine::Screen::setSize(savedWidth_, savedHeight_); }

    // The lesson "lesson.mp4" (a grey two-second clip), with captions beside it when given.
    void packageLesson(const std::optional<std::string>& captions) {
        package("lesson.mp4", kLongClip);
        if (captions) {
            std::ofstream(content_ / "StreamingAssets" / "lesson.mp4.vtt") << *captions;
        }
        MovieConfig::Create("lesson.mp4", "Next", "Previous", true, false, true, false, false,
                            MovieType::NORMAL, false);
    }
    // Waits on the video's own clock, not the frame count, and gives up after the limit of 200.
    void runUntilTime(double seconds) {
        driver().runUntil([&] { return video().currentTime() >= seconds; }, 200);
    }
    // The white pixels (the letters' fill) of the drawn frame inside the caption's box.
    int whiteInCaptionBox(engine::OffscreenRenderer& offscreen) const {
        const engine::Rect box =
            find("Screen/Captions")->getComponent<engine::RectTransform>()->screenRect();
        const engine::Bitmap frame = offscreen.capture();
        int white = 0;
        for (int y = int(box.y); y < int(box.y + box.height); ++y) {
            for (int x = int(box.x); x < int(box.x + box.width); ++x) {
                // The box and the bitmap count rows from opposite edges: in a frame 720 high, y =
                // 0 reads row 719.
                const engine::Color32 c = frame.pixel(x, frame.height() - 1 - y);
                // The comparison adds 1 or 0. The grey of the clip stays below the threshold, as
                // the zero counts without a caption confirm.
                white += c.r > 240 && c.g > 240 && c.b > 240;
            }
        }
        return white;
    }

    int savedWidth_ = engine::Screen::width();
    int savedHeight_ = engine::Screen::height();
};

TEST_F(VideoCaptionsTest, TheCueShowsInTheDrawnFrameAtItsTimeAndIsGoneAfter) {
    auto& offscreen = engine::OffscreenRenderer::attach(driver().runtime(), 1280, 720);
    packageLesson(kCue);
    openPlayerRecording();
    ASSERT_TRUE(runUntilPlaying());
    EXPECT_FALSE(shown("Screen/Captions"));
    EXPECT_EQ(whiteInCaptionBox(offscreen), 0);

    // 0.5 s lies inside the cue, and 1.2 s further down lies past its end at 1.0 s.
    runUntilTime(0.5);
    ASSERT_TRUE(shown("Screen/Captions"));
    EXPECT_EQ(find("Screen/Captions")->getComponent<engine::UiText>()->text(), "Bună ziua!");
    EXPECT_GT(whiteInCaptionBox(offscreen), 200);

    runUntilTime(1.2);
    EXPECT_FALSE(shown("Screen/Captions"));
    EXPECT_EQ(whiteInCaptionBox(offscreen), 0);
    EXPECT_TRUE(console_.messages(engine::LogType::Warning).empty());
}

struct SilentCase {
    const char* name;
    std::optional<std::string> captions;
    bool captionsOn;
    std::size_t warnings;
};

class NoCaption : public VideoCaptionsTest, public testing::WithParamInterface<SilentCase> {};

TEST_P(NoCaption, ShowsThroughTheWholeVideo) {
    const SilentCase& c = GetParam();
    Interface::UI::CaptionDisplay::setEnabled(c.captionsOn);
    packageLesson(c.captions);
    RecordingNavigator& navigator = openPlayerRecording();
    ASSERT_TRUE(runUntilPlaying());
    // Checked in each pass until the navigator is called, so a caption that flashes up briefly
    // still counts.
    bool everShown = false;
    driver().runUntil(
        [&] {
            everShown = everShown || shown("Screen/Captions");
            return !navigator.calls.empty();
        },
        200);
    EXPECT_EQ(navigator.calls, std::vector<std::string>{"videoDone"});
    EXPECT_FALSE(everShown);
    EXPECT_EQ(console_.count("lesson.mp4.vtt are left out"), c.warnings);
    EXPECT_EQ(console_.messages(engine::LogType::Warning).size(), c.warnings);
}

// The malformed text lacks the WEBVTT header and costs one warning; a missing file or captions
// switched off are ordinary and cost none.
INSTANTIATE_TEST_SUITE_P(Cases, NoCaption,
                         testing::Values(SilentCase{"WithoutAFile", std::nullopt, true, 0},
                                         SilentCase{"MalformedFile", "00:00.300 x", true, 1},
                                         SilentCase{"CaptionsOff", kCue, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace VeskUtils::Video::test
