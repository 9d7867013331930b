#include <gtest/gtest.h>

#include <string>

#include "engine/input/KeyCode.h"
#include "engine/video/VideoPlayer.h"
#include "src/data/ISettings.h"
#include "src/data/SaveFile.h"
#include "src/data/SettingsFactory.h"
#include "src/data/SettingsPlatform.h"
#include "src/navigation/Navigator.h"
#include "src/players/VideoResume.h"
#include "src/ui/ParentalGate.h"
#include "src/ui/SettingsCanvas.h"
#include "tests/e2e/RoadFixture.h"

namespace VeskUtils::Interface::test {
namespace {

using Navigation::Navigator;
using Video::VideoResume;

// The lessons are drawn at ten pictures a second.
constexpr double kFrame = 0.1;
const std::string kLesson = "cap1part1.mp4";

class ResumeRoadTest : public RoadTest {
protected:
    engine::VideoPlayer& video() const {
        return *object("Player").getComponent<engine::VideoPlayer>();
    }
    bool asked() const { return object("Screen/Resume").activeInHierarchy(); }
    void settle(const std::string& scene) {
        ASSERT_TRUE(reaches(scene));
        ASSERT_TRUE(runUntil([&] { return !Navigator::getInstance().isLoading(); }));
        step();
    }
    // From the chapter map of chapter one, its first lesson, up to its first picture.
    void openLesson() {
        tap("Play");
        settle("VideoPlayer");
        ASSERT_TRUE(runUntil([&] { return video().isReady(); }));
        step();
    }
    void reachChapterOne() {
        probes_.open();
        reachMainMenu();
        tap("cap1");
        settle("Interface_Capitol");
    }
    void playUntil(double seconds) {
        ASSERT_TRUE(runUntil([&] { return video().currentTime() >= seconds; }));
    }
    void back() {
        tap("BackButton");
        settle("Interface_Capitol");
    }
    // The lesson left at ten seconds and opened again, resuming switched off: it plays at once.
    void leaveMidwayAndComeBack() {
        openLesson();
        playUntil(10);
        back();
        openLesson();
        EXPECT_FALSE(asked());
        EXPECT_TRUE(video().isPlaying());
        // From the beginning, as far as it played behind the fading loading screen.
        EXPECT_LT(video().currentTime(), 1);
    }
    // The position as the settings file on disk holds it now, as a killed run would leave it.
    static double positionOnDisk() {
        const Data::SettingsFileName names = Data::settingsFileName();
        Data::SaveFile file(names.folder, names.file, true, false, nullptr, false);
        const std::string key = VideoResume::positionKey(kLesson);
        return file.HasFlag(key) ? file[key].asDouble() : 0;
    }
};

TEST_F(ResumeRoadTest, ALessonLeftAtTenSecondsContinuesThereOrStartsOver) {
    reachChapterOne();
    openLesson();
    EXPECT_FALSE(asked());
    EXPECT_TRUE(video().isPlaying());
    playUntil(10);
    const double left = video().currentTime();
    back();

    // Again: the question comes before the lesson plays on.
    openLesson();
    ASSERT_TRUE(asked());
    EXPECT_FALSE(video().isPlaying());
    picture("resume-question");
    runFor(1);
    EXPECT_TRUE(asked());
    EXPECT_FALSE(video().isPlaying());
    tap("Screen/Resume/Continue");
    step();
    EXPECT_FALSE(asked());
    EXPECT_TRUE(video().isPlaying());
    EXPECT_NEAR(video().currentTime(), left, kFrame);
    picture("resume-continued");

    // Left again a little later; this time Enter continues, then back and "start over".
    playUntil(left + 2);
    const double later = video().currentTime();
    back();
    openLesson();
    ASSERT_TRUE(asked());
    driver_->input().next().tapKey(engine::KeyCode::Return);
    step();
    step();
    EXPECT_FALSE(asked());
    EXPECT_EQ(activeScene(), "VideoPlayer");
    EXPECT_NEAR(video().currentTime(), later, kFrame);
    back();
    openLesson();
    ASSERT_TRUE(asked());
    tap("Screen/Resume/StartOver");
    step();
    EXPECT_FALSE(asked());
    EXPECT_TRUE(video().isPlaying());
    EXPECT_LT(video().currentTime(), kFrame);

    // While it plays the position reaches the disk every five seconds, so a run killed at
    // eleven seconds would leave ten behind.
    playUntil(11);
    EXPECT_NEAR(positionOnDisk(), 10, kFrame);
}

TEST_F(ResumeRoadTest, ARunKilledMidLessonIsAskedOnTheNextRun) {
    {
        // What the killed run left: the settings file with the lesson's position in it.
        const Data::SettingsFileName names = Data::settingsFileName();
        Data::SaveFile file(names.folder, names.file, true, false, nullptr, false);
        file["VERSION"] = 10;
        file["PLAYED_INTRO"] = true;
        file[VideoResume::positionKey(kLesson)] = 10.0;
        file.Flush();
    }
    reachChapterOne();
    openLesson();
    ASSERT_TRUE(asked());
    tap("Screen/Resume/Continue");
    step();
    EXPECT_NEAR(video().currentTime(), 10, kFrame);
}

TEST_F(ResumeRoadTest, SwitchedOffALessonLeftMidwayStartsAgainWithoutAQuestion) {
    reachChapterOne();
    VideoResume::setEnabled(false);
    leaveMidwayAndComeBack();
    EXPECT_FALSE(Data::SettingsFactory::Settings()->HasCustom(VideoResume::positionKey(kLesson)));
}

TEST_F(ResumeRoadTest, SwitchedOffInTheSettingsALessonLeftMidwayStartsOver) {
    EXPECT_STREQ(UI::SettingsCanvas::kResumeLessonsSetting, VideoResume::kSettingName);
    UI::ParentalGate::SetEnabled(false);
    probes_.open();
    reachMainMenu();
    ASSERT_TRUE(runUntil([] { return !Navigator::getInstance().isLoading(); }));
    step();
    tap("SettingsButton");
    tap("SettingsCanvas/Panel/ResumeLessons/Option/Left");
    tap("SettingsCanvas/Panel/Apply");
    runFor(0.2);
    EXPECT_FALSE(VideoResume::enabled());
    tap("cap1");
    settle("Interface_Capitol");
    leaveMidwayAndComeBack();
}

TEST_F(ResumeRoadTest, ALessonSeenToItsEndStartsFromTheBeginning) {
    reachChapterOne();
    openLesson();
    playUntil(10);
    back();
    openLesson();
    tap("Screen/Resume/Continue");
    // Played to its end, the playlist goes on; the next time the lesson starts at once.
    ASSERT_TRUE(runUntil([&] { return activeScene() != "VideoPlayer"; }));
    float stored = -1;
    Data::SettingsFactory::Settings()->GetCustom(VideoResume::positionKey(kLesson), stored);
    EXPECT_EQ(stored, 0);
}

}  // namespace
}  // namespace VeskUtils::Interface::test
