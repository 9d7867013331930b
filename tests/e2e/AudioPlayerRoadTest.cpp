/*
 * Drives the audio player screen through taps and drags, starting from the main menu. Each test
 * enters through openPlayer, which returns once loading is over; the helpers then read the live
 * player, its current sound and the control bar. The first test follows one song from start to
 * end, the others cover the way back to a chosen chapter and a song that cannot be found. The
 * chapter index and the song index are static, so the moment at which a test sets them matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "src/data/ISettings.h"
#include "src/data/SettingsFactory.h"
#include "src/navigation/ActionList.h"
#include "src/navigation/Navigator.h"
#include "src/players/AudioPlayer.h"
#include "src/sound/AudibleSound.h"
#include "src/sound/SoundClip.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"
#include "tests/e2e/RoadFixture.h"

namespace VeskUtils::Interface::test {
namespace {

using InterfacePlayList::ActionList;
using Navigation::Navigator;
using Sound::SoundManager;

class AudioPlayerRoadTest : public RoadTest {
protected:
    // The main menu, its songs button, then the audio player once its loading screen has gone.
    void openPlayer(float movieVolume = 1) {
        reachMainMenu();
        // Stored before the tap, so the player finds this volume when its scene opens.
        settings().setMovieVolume(movieVolume);
        tap("AudioPlayer");
        ASSERT_TRUE(reaches("AudioPlayer"));
        ASSERT_TRUE(runUntil([] { return !Navigator::getInstance().isLoading(); }));
    }
    AudioPlayer& player() const { return *object("Player").getComponent<AudioPlayer>(); }
    // Null when the song is missing or has ended, which the tests read as the player being
    // stopped.
    std::shared_ptr<Sound::AudibleSound> song() const { return player().currentSound(); }
    bool shown(const std::string& path) const { return object(path).activeInHierarchy(); }
    engine::Slider& slider(const std::string& name) const {
        return *object("Screen/ControlBar/" + name).getComponent<engine::Slider>();
    }
    // The screen point at a fraction of a control bar slider's length.
    engine::Vector2 along(const std::string& name, float fraction) const {
        const engine::Rect r =
            object("Screen/ControlBar/" + name).getComponent<engine::RectTransform>()->screenRect();
        // On a slider starting at x = 100 and 400 wide, a fraction of 0.5 gives x = 300, at mid
        // height.
        return {r.x + r.width * fraction, r.center().y};
    }
    void dragAlong(const std::string& name, float from, float to) {
        driver_->input().next().drag(along(name, from), along(name, to), 6);
        // Gives the drag time to play out before the caller checks its result.
        runFor(0.5);
    }
    static Data::ISettings& settings() { return *Data::SettingsFactory::Settings(); }
};

TEST_F(AudioPlayerRoadTest, ASongPlayedPausedSoughtAndHeardToItsEndThenBackToTheMainMenu) {
    openPlayer(0.6f);

    // The first song plays on the voice layer at the stored movie volume.
    ASSERT_NE(song(), nullptr);
    const auto voice = SoundManager::getInstance()->getAudibleSoundsByLayer(SoundManager::VOICE);
    // Exactly one sound: nothing from the main menu may still be speaking on this layer.
    ASSERT_EQ(voice.size(), 1u);
    EXPECT_EQ(voice[0], song());
    EXPECT_EQ(song()->Name(), "cap1");
    EXPECT_TRUE(song()->isPlaying());
    EXPECT_FLOAT_EQ(song()->ActualVolume(), 0.6f);
    EXPECT_FLOAT_EQ(slider("Volume").value(), 0.6f);
    // The seek bar is scaled to the song's length, not from 0 to 1.
    EXPECT_FLOAT_EQ(slider("SeekBar").maxValue(), song()->Length());
    EXPECT_TRUE(shown("Screen/ControlBar/Pause"));
    EXPECT_FALSE(shown("Screen/ControlBar/Play"));
    EXPECT_TRUE(object("Screen/Picture/Songs/Song1").activeSelf());
    EXPECT_FALSE(object("Screen/Picture/Songs/Song2").activeSelf());
    runFor(1);
    picture("audio-player");

    // Held here because song() turns null at the end, while later checks still need this sound.
    const auto playing = song();
    int completions = 0;
    playing->SoundComplete.add([&](Sound::AudibleSound&) { ++completions; });

    tap("Screen/ControlBar/Pause");
    EXPECT_FALSE(playing->isPlaying());
    EXPECT_TRUE(shown("Screen/ControlBar/Play"));
    EXPECT_FALSE(shown("Screen/ControlBar/Pause"));

    // Dragged while paused, the bar sets the position and the song stays paused.
    const float length = playing->Length();
    dragAlong("SeekBar", 0.2f, 0.5f);
    EXPECT_TRUE(inOrder({"should start seeking!", "should stop seeking!"}));
    // The tolerance is 6% of the length: for a song of 100 seconds, anything from 44 to 56 passes.
    EXPECT_NEAR(playing->Position(), length / 2, length * 0.06f);
    EXPECT_FALSE(playing->isPlaying());
    // Compared again after a second of running, to show that a paused song does not creep on.
    const float sought = playing->Position();
    runFor(1);
    EXPECT_FLOAT_EQ(playing->Position(), sought);

    tap("Screen/ControlBar/Play");
    EXPECT_TRUE(playing->isPlaying());
    // Play must resume the same sound, not start a new one from the beginning.
    EXPECT_EQ(song(), playing);
    EXPECT_TRUE(shown("Screen/ControlBar/Pause"));

    dragAlong("Volume", 0.9f, 0.3f);
    // The drag may end a little off 0.3, but the stored setting must then match the volume heard.
    EXPECT_NEAR(playing->ActualVolume(), 0.3f, 0.08f);
    EXPECT_FLOAT_EQ(settings().MovieVolume(), playing->ActualVolume());

    // Heard to its end: one completion, the buttons back to play, the bar at the start.
    ASSERT_TRUE(runUntil([&] { return song() == nullptr; }));
    // The extra second would bring to light a second completion or a restart.
    runFor(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(playing->isPlaying());
    EXPECT_TRUE(shown("Screen/ControlBar/Play"));
    EXPECT_FALSE(shown("Screen/ControlBar/Pause"));
    EXPECT_FLOAT_EQ(slider("SeekBar").value(), 0);

    // No chapter was chosen on the way here: back leads to the main menu.
    ASSERT_EQ(ActionList::currentChapterIndex, -1);
    // The main menu is held back while the internet check runs, so the check must finish before
    // the back button can lead there.
    probes_.open();
    ASSERT_TRUE(runUntil(checkHasEnded));
    tap("BackButton");
    EXPECT_EQ(Navigator::getInstance().sceneToLoad(), "Interface");
    EXPECT_TRUE(reaches("Interface"));
    EXPECT_EQ(scenes_.back(), "Interface");
}

TEST_F(AudioPlayerRoadTest, BackFromAChosenChapterOpensItsMap) {
    openPlayer();
    // Set only after openPlayer, because the way there passes the main menu, which puts the index
    // back to -1.
    ActionList::currentChapterIndex = 0;
    tap("BackButton");

    EXPECT_TRUE(reaches("Interface_Capitol"));
}

TEST_F(AudioPlayerRoadTest, AMissingSongLeavesThePlayerStoppedWithItsButtonsReset) {
    // Set before the player opens, so that it looks for Songs/cap9 as it starts.
    AudioPlayer::globalIndex = 9;
    openPlayer();
    // Put back at once, since the static index would carry over into later tests. A failed
    // assertion inside openPlayer returns only from that helper, so this line still runs.
    AudioPlayer::globalIndex = 1;
    EXPECT_EQ(song(), nullptr);
    EXPECT_TRUE(console_.contains("The song Songs/cap9 is missing; the player stays stopped."));
    EXPECT_TRUE(shown("Screen/ControlBar/Play"));
    EXPECT_FALSE(shown("Screen/ControlBar/Pause"));
    // Neither button may start a song or change the buttons while there is none to play.
    tap("Screen/ControlBar/Play");
    tap("Screen/ControlBar/Stop");
    EXPECT_EQ(song(), nullptr);
    EXPECT_TRUE(shown("Screen/ControlBar/Play"));
}

}  // namespace
}  // namespace VeskUtils::Interface::test
