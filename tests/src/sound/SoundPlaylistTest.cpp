/*
 * Checks how a playlist steps through its clips: the order and game time of its jumps, going to a
 * chosen clip, pausing, stopping, and playlists that are empty or hold a clip that cannot play.
 * The fixture starts a new SoundManager and registers silent clips with it, and make() subscribes
 * to the playlist's two events and records each one in reports and times. The tests then move game
 * time on with the headless driver and compare what was recorded. Listeners must be in place
 * before Play(), because an empty playlist completes inside that call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Errors.h"
#include "src/sound/AudibleSound.h"
#include "src/sound/SoundClip.h"
#include "src/sound/SoundManager.h"
#include "src/sound/SoundPlaylist.h"
#include "tests/src/sound/Silence.h"
#include "tests/support/ConsoleCapture.h"

namespace VeskUtils::Sound {
namespace {

using test::silence;

// Three narration clips of 1, 2 and 0.5 seconds, and what the playlist reports, with the game
// time of each report.
class SoundPlaylistTest : public ::testing::Test {
protected:
    SoundPlaylistTest() {
        // The manager is shared by the whole process, so a reset comes before the first
        // getInstance(); otherwise sounds of an earlier test would still be registered.
        SoundManager::reset();
        manager = SoundManager::getInstance();
        for (const auto& [name, seconds] :
             {std::pair{"one", 1.0f}, std::pair{"two", 2.0f}, std::pair{"three", 0.5f}}) {
            clips.push_back(manager->addSound(silence(name, seconds), SoundManager::VOICE));
        }
    }
    // This body runs before the members are destroyed, so the manager is reset while the driver
    // still exists.
    ~SoundPlaylistTest() override { SoundManager::reset(); }

    std::shared_ptr<SoundPlaylist> make(std::vector<std::shared_ptr<SoundClip>> sounds) {
        auto playlist = manager->createPlaylist(std::move(sounds));
        // Both handlers capture the fixture, so the playlist must not raise events after the
        // fixture is gone.
        playlist->PlaylistJump.add([this](SoundPlaylist& p) {
            reports.push_back("jump " + std::to_string(p.currentSoundIndex()));
            times.push_back(now());
        });
        playlist->PlaylistComplete.add([this](SoundPlaylist& p) {
            reports.push_back("complete " + std::to_string(p.currentSoundIndex()));
            times.push_back(now());
        });
        return playlist;
    }
    double now() { return driver.runtime().time().time; }

    engine::HeadlessDriver driver;
    vesk::test::ConsoleCapture console;
    std::shared_ptr<SoundManager> manager;
    std::vector<std::shared_ptr<SoundClip>> clips;
    std::vector<std::string> reports;
    std::vector<double> times;
};

TEST_F(SoundPlaylistTest, ThreeClipsJumpTwiceThenCompleteOnce) {
    const auto playlist = make(clips);
    EXPECT_FLOAT_EQ(playlist->totalLength(), 3.5f);
    const double started = now();
    playlist->Play();
    EXPECT_TRUE(playlist->isPlaying());
    EXPECT_EQ(manager->getAudibleSoundByName("one").size(), 1u);
    driver.runFor(5);
    EXPECT_EQ(reports, (std::vector<std::string>{"jump 1", "jump 2", "complete 2"}));
    ASSERT_EQ(times.size(), 3u);
    const double frame = driver.frameTime();
    // The clips end after 1, 1 + 2 = 3 and 3 + 0.5 = 3.5 seconds. An end is noticed on a frame, so
    // the delay can add up, and the tolerance grows by one frame per clip.
    EXPECT_NEAR(times[0] - started, 1.0, 2 * frame);
    EXPECT_NEAR(times[1] - started, 3.0, 3 * frame);
    EXPECT_NEAR(times[2] - started, 3.5, 4 * frame);
    // The index stays on the last clip after completion and does not return to 0.
    EXPECT_EQ(playlist->currentSoundIndex(), 2);
    EXPECT_FALSE(playlist->isPlaying());
    EXPECT_TRUE(manager->getAudibleSounds().empty());
}

TEST_F(SoundPlaylistTest, GotoOutsideThePlaylistThrowsAndChangesNothing) {
    const auto playlist = make(clips);
    playlist->Play();
    // With three clips the valid indexes are 0 to 2, so these are the nearest wrong values on
    // either side.
    for (const int index : {3, -1}) {
        try {
            playlist->stopAndGoto(index);
            FAIL() << "index " << index << " was taken";
        } catch (const engine::ArgumentError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Index " + std::to_string(index) + " is out of range. Max index is: 2");
        }
    }
    EXPECT_EQ(playlist->currentSoundIndex(), 0);
    EXPECT_TRUE(playlist->isPlaying());
    EXPECT_TRUE(playlist->currentSound()->isPlaying());
}

TEST_F(SoundPlaylistTest, GotoStopsTheCurrentClipAndPlaysTheChosenOne) {
    const auto playlist = make(clips);
    playlist->Play();
    const auto first = playlist->currentSound();
    driver.runFor(0.5);
    playlist->stopAndGoto(2);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_EQ(playlist->currentSound()->Name(), "three");
    driver.runFor(2);
    // Stopping clip 0 by hand must not count as its natural end, which would add a "jump 1". Clip
    // 2 lasts half a second, so it completes well within the two seconds.
    EXPECT_EQ(reports, (std::vector<std::string>{"jump 2", "complete 2"}));
}

TEST_F(SoundPlaylistTest, PausingOnlyThePlaylistLetsTheClipEndAndStopsThere) {
    const auto playlist = make(clips);
    playlist->Play();
    const auto first = playlist->currentSound();
    playlist->PausePlaylist(false);
    EXPECT_TRUE(first->isPlaying());
    // Four seconds exceed the 3.5 of the whole playlist, so one that was still advancing would
    // have reported by now.
    driver.runFor(4);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(playlist->currentSoundIndex(), 0);
}

TEST_F(SoundPlaylistTest, PausedWithItsClipThePlaylistResumesWhereItWas) {
    const auto playlist = make(clips);
    playlist->Play();
    driver.runFor(0.5);
    playlist->PausePlaylist(true);
    driver.runFor(3);
    EXPECT_TRUE(reports.empty());
    playlist->UnPausePlayList(true);
    // The clip had played 0.5 seconds, and 0.5 + 0.6 = 1.1 passes its one-second end. The three
    // paused seconds do not count, and clip two is still playing, so there is exactly one jump.
    driver.runFor(0.6);
    EXPECT_EQ(reports, (std::vector<std::string>{"jump 1"}));
}

TEST_F(SoundPlaylistTest, StopEndsThePlaylistWithoutEvents) {
    const auto playlist = make(clips);
    playlist->Play();
    playlist->Stop();
    driver.runFor(5);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(manager->getAudibleSounds().empty());
}

TEST_F(SoundPlaylistTest, AnEmptyPlaylistCompletesAtOnce) {
    const auto playlist = make({});
    playlist->Play();
    // No frame has run since Play(), so the report comes from within that call, with index 0
    // although there is no clip.
    EXPECT_EQ(reports, (std::vector<std::string>{"complete 0"}));
    EXPECT_FALSE(playlist->isPlaying());
}

TEST_F(SoundPlaylistTest, AClipThatCannotPlayEndsItsStepWithAWarning) {
    // make() goes through the manager member, so it has to be replaced before the playlist is
    // made.
    SoundManager::reset();
    manager = SoundManager::getInstance();
    const auto fresh = manager->addSound(silence("fresh", 1), SoundManager::VOICE);
    // clips[0] belongs to the old manager's layer: it cannot play any more.
    const auto playlist = make({clips[0], fresh});
    playlist->Play();
    EXPECT_EQ(playlist->currentSound(), nullptr);
    EXPECT_TRUE(
        console.contains("Playlist clip 0 could not play; the playlist goes on without it."));
    driver.runFor(2);
    // The failed clip still takes its step, so the playlist reports the jump to index 1. The
    // one-second clip there then ends inside the two seconds.
    EXPECT_EQ(reports, (std::vector<std::string>{"jump 1", "complete 1"}));
}

}  // namespace
}  // namespace VeskUtils::Sound
