/*
 * Plays one numbered song with play, pause, stop, seek and volume controls. start() loads the
 * clip, plays it and then binds the controls; from then on update() keeps the seek bar and buttons
 * in step with the sound. The sound pointer carries the state: empty means stopped, and set means
 * playing or paused. The play and pause buttons tell those two apart, and the seek code reads them
 * back.
 */
#include "src/players/AudioPlayer.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiEventSystem.h"
#include "src/data/ISettings.h"
#include "src/data/SettingsFactory.h"
#include "src/input/MouseEventSystem.h"
#include "src/logging/VESKLogger.h"
#include "src/navigation/ActionList.h"
#include "src/navigation/NavigationEventSystem.h"
#include "src/navigation/Navigator.h"
#include "src/sound/AudibleSound.h"
#include "src/sound/SoundClip.h"
#include "src/sound/SoundManager.h"

namespace VeskUtils::Interface {

using Common::Logging::VESKLogger;
using Data::SettingsFactory;
using Events::NavigationEventParams;
using Events::NavigationEventSystem;
using Events::NavigationTargetType;

namespace {

template <class T>
void show(const engine::Ref<T>& control, bool shown) {
    if (control) {
        control->sceneObject().setActive(shown);
    }
}

}  // namespace

void AudioPlayer::describe(engine::Fields<AudioPlayer>& f) {
    f.field("backBtn", &AudioPlayer::backBtn)
        .field("image", &AudioPlayer::image)
        .field("playButton", &AudioPlayer::playButton)
        .field("stopButton", &AudioPlayer::stopButton)
        .field("pauseButton", &AudioPlayer::pauseButton)
        .field("seekBar", &AudioPlayer::seekBar)
        .field("volume", &AudioPlayer::volume);
}

void AudioPlayer::start() {
    sManager = Sound::SoundManager::getInstance();
    if (image) {
        // Songs count from 1 and the pictures from 0, so song 3 shows child 2.
        image->setCurrentChildIndex(globalIndex - 1);
    }
    loadSong();
    Play();
    bindControls();
}

void AudioPlayer::loadSong() {
    const std::string song = kSongPrefix + std::to_string(globalIndex);
    rAudio = engine::AudioClip::load(song);
    if (!rAudio) {
        VESKLogger::LogWarning("The song " + song + " is missing; the player stays stopped.");
        // mainClip stays empty here, so Play() finds nothing to start and leaves the play button
        // showing.
        return;
    }
    mainClip = sManager->addSound(rAudio, Sound::SoundManager::VOICE);
    if (seekBar) {
        // The bar runs in the clip's own length units, so followSeekBar() can exchange positions
        // with the sound unscaled.
        seekBar->setRange(0, rAudio.length());
    }
}

void AudioPlayer::bindControls() {
    if (volume) {
        volume->onValueChanged.add(*this, &AudioPlayer::doVolumeChange);
    }
    if (playButton) {
        playButton->onClick.add(*this, &AudioPlayer::Play);
    }
    if (pauseButton) {
        pauseButton->onClick.add(*this, &AudioPlayer::Pause);
    }
    if (stopButton) {
        stopButton->onClick.add(*this, &AudioPlayer::Stop);
    }
    if (backBtn) {
        backBtn->getOrAddComponent<VeskUtils::Events::MouseEventSystem>().MouseEvent.add(
            *this, &AudioPlayer::goBack);
    }
}

// Resumes the sound kept by Pause(), or starts a new one from the clip after a stop or a finished
// song.
void AudioPlayer::Play() {
    if (sound) {
        sound->Play();
    } else {
        sound = mainClip ? sManager->Play(mainClip) : nullptr;
        if (!sound) {
            resetButtons();
            return;
        }
        const float stored = movieVolume();
        if (volume) {
            volume->setRange(volume->minValue(), 1);
            // Set without notifying, so that showing the stored volume does not run
            // doVolumeChange() and save it again.
            volume->setValueWithoutNotify(stored);
        }
        sound->setActualVolume(stored);
        sound->SoundComplete.add(*this, &AudioPlayer::soundDone);
    }
    showPlaying();
}

void AudioPlayer::Pause() {
    resetButtons();
    if (sound) {
        sound->Pause(false);
    }
}

void AudioPlayer::Stop() {
    if (sound) {
        sound->Stop();
        forgetSound();
    }
    resetButtons();
}

void AudioPlayer::soundDone(Sound::AudibleSound&) {
    forgetSound();
    resetButtons();
}

// Removes the handler before dropping the sound, since another holder could keep it alive and it
// would still call this player. An empty sound is allowed, so a second call does nothing.
void AudioPlayer::forgetSound() {
    if (sound) {
        sound->SoundComplete.remove(*this, &AudioPlayer::soundDone);
    }
    sound.reset();
}

void AudioPlayer::resetButtons() {
    show(playButton, true);
    show(pauseButton, false);
}

void AudioPlayer::showPlaying() {
    show(playButton, false);
    show(pauseButton, true);
}

// The volume is saved even while stopped; the next new sound picks it up through movieVolume().
void AudioPlayer::doVolumeChange(float value) {
    if (sound) {
        sound->setActualVolume(value);
    }
    if (auto* settings = SettingsFactory::Settings()) {
        settings->setMovieVolume(value);
    }
}

float AudioPlayer::movieVolume() const {
    auto* settings = SettingsFactory::Settings();
    return settings ? settings->MovieVolume() : 1.0f;
}

void AudioPlayer::goBack(engine::Ref<engine::SceneObject>, VeskUtils::Events::MouseEventType type) {
    if (type != VeskUtils::Events::MouseEventType::CLICK) {
        return;
    }
    // Without a chapter chosen the chapter map would open empty; the main menu is where the
    // child came from.
    if (InterfacePlayList::ActionList::currentChapterIndex < 0) {
        Navigation::Navigator::getInstance().LoadLevel(kMainMenu);
        return;
    }
    NavigationEventSystem::getInstance().dispatchNavivigationStartEvent(NavigationEventParams(
        NavigationEventParams::EventType::START, NavigationTargetType::CAPITOL, ""));
}

void AudioPlayer::update() {
    if (!sound) {
        // Clears a drag that was under way when the song ended, so it does not carry over to the
        // next one.
        seeking = false;
        if (seekBar) {
            seekBar->setValueWithoutNotify(0);
        }
        resetButtons();
        return;
    }
    followSeekBar();
}

void AudioPlayer::followSeekBar() {
    if (!seekBar) {
        return;
    }
    // The press is looked at first: the bar has already taken the pointer's value this frame.
    if (engine::Input::getMouseButtonDown(0) &&
        engine::UiEventSystem::current().selected() == &seekBar->sceneObject()) {
        seeking = true;
        VESKLogger::Log(std::string("should start seeking!"));
    }
    // While the user drags, the bar keeps the pointer's value instead of being pulled back to the
    // playing position.
    if (!seeking) {
        seekBar->setValueWithoutNotify(sound->Position());
    }
    if (seeking && engine::Input::getMouseButtonUp(0)) {
        seeking = false;
        VESKLogger::Log(std::string("should stop seeking!"));
        sound->setPosition(seekBar->value());
        // The visible pause button serves as the mark of a playing song: a paused one moves to the
        // new position but stays paused.
        if (pauseButton && pauseButton->sceneObject().activeSelf()) {
            sound->Play();
        }
    }
}

void AudioPlayer::onDestroy() {
    // Released in the reverse order of creation: sound, clip, audio data.
    forgetSound();
    mainClip.reset();
    rAudio = {};
}

}  // namespace VeskUtils::Interface
