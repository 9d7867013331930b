/*
 * Steps through a list of clips by chaining on the completion event of the sound that plays.
 * PlayNext starts the clip at the current index, listenToCurrent hooks its end, and
 * currentSoundDone either moves the index on or reports the end of the playlist. A clip that
 * yields no sound reaches currentSoundDone too, one frame later, through a routine. _isPlaying
 * gates that path: a completion that arrives while it is false changes nothing.
 */
#include "src/sound/SoundPlaylist.h"

#include <string>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "src/sound/AudibleSound.h"
#include "src/sound/SoundClip.h"
#include "src/sound/SoundManager.h"
#include "src/sound/SoundManagerEventProccessor.h"

namespace VeskUtils::Sound {

SoundPlaylist::SoundPlaylist(std::vector<std::shared_ptr<SoundClip>> sounds,
                             engine::SceneObject& target)
    : proccessor(&SoundManager::getProcessor(target)), sounds(std::move(sounds)), host(&target) {}

SoundPlaylist::~SoundPlaylist() {
    forgetCurrent();
    cancelSkip();
}

float SoundPlaylist::totalLength() const {
    float total = 0;
    for (const auto& sound : sounds) {
        total += sound ? sound->Length() : 0.0f;
    }
    return total;
}

void SoundPlaylist::Play() {
    _currentSoundIndex = 0;
    if (sounds.empty()) {
        _isPlaying = false;
        PlaylistComplete(*this);
        return;
    }
    _isPlaying = true;
    PlayNext();
}

void SoundPlaylist::PlayNext() {
    _isPlaying = true;
    // The token belongs to the sound it was added to, so the listener has to go before
    // _currentSound is replaced.
    forgetCurrent();
    cancelSkip();
    const auto& clip = sounds.at(static_cast<std::size_t>(_currentSoundIndex));
    _currentSound = SoundManager::getInstance()->Play(clip, host.get(), false);
    if (_currentSound) {
        listenToCurrent();
        return;
    }
    // Waiting for a sound that never came would hold the playlist (and whoever waits for its
    // end) for good; the step ends in the next frame instead, as a clip of no length would.
    engine::Console::warning("Playlist clip " + std::to_string(_currentSoundIndex) +
                             " could not play; the playlist goes on without it.");
    if (proccessor) {
        skipping = proccessor->startRoutine(skipFailedStep(weak_from_this()));
    }
}

// Static and given a weak pointer, so that the suspended routine does not keep the playlist alive.
engine::Routine SoundPlaylist::skipFailedStep(std::weak_ptr<SoundPlaylist> playlist) {
    co_yield engine::wait::nextFrame();
    if (const auto self = playlist.lock()) {
        // Cleared first because currentSoundDone can lead back to PlayNext, whose cancelSkip would
        // otherwise stop the routine that is running it.
        self->skipping = {};
        self->currentSoundDone();
    }
}

void SoundPlaylist::listenToCurrent() {
    std::weak_ptr<SoundPlaylist> weak = weak_from_this();
    doneToken = _currentSound->SoundComplete.add([weak](AudibleSound&) {
        if (const auto self = weak.lock()) {
            self->currentSoundDone();
        }
    });
}

void SoundPlaylist::forgetCurrent() {
    if (_currentSound && doneToken) {
        _currentSound->SoundComplete.remove(doneToken);
    }
    doneToken = {};
}

void SoundPlaylist::cancelSkip() {
    if (proccessor && skipping.running()) {
        proccessor->stopRoutine(skipping);
    }
    skipping = {};
}

void SoundPlaylist::currentSoundDone() {
    if (!_isPlaying) {
        return;
    }
    // With three clips, indexes 0 and 1 move on; at 2 the test 3 < 3 fails, so the playlist
    // completes and the index stays at 2.
    if (_currentSoundIndex + 1 < static_cast<int>(sounds.size())) {
        ++_currentSoundIndex;
        PlayNext();
        // Raised after PlayNext, so listeners already see the new index and sound.
        PlaylistJump(*this);
        return;
    }
    _isPlaying = false;
    PlaylistComplete(*this);
}

void SoundPlaylist::stopAndGoto(int soundIndexInPlaylist) {
    const int count = static_cast<int>(sounds.size());
    if (soundIndexInPlaylist < 0 || soundIndexInPlaylist >= count) {
        throw engine::ArgumentError("Index " + std::to_string(soundIndexInPlaylist) +
                                    " is out of range. Max index is: " + std::to_string(count - 1));
    }
    // This clears _isPlaying, so a completion raised by stopping the old clip cannot advance the
    // index. PlayNext sets it again.
    StopCurrent();
    _currentSoundIndex = soundIndexInPlaylist;
    PlayNext();
    PlaylistJump(*this);
}

void SoundPlaylist::StopCurrent() {
    _isPlaying = false;
    cancelSkip();
    if (_currentSound) {
        _currentSound->Stop();
    }
}

void SoundPlaylist::Stop() {
    _isPlaying = false;
    cancelSkip();
    if (_currentSound) {
        // Unlike StopCurrent, this detaches the listener before the sound stops.
        forgetCurrent();
        _currentSound->Stop();
    }
}

void SoundPlaylist::PausePlaylist(bool pauseCurrent) {
    if (pauseCurrent && _currentSound) {
        _currentSound->Pause(false);
    }
    _isPlaying = false;
}

void SoundPlaylist::UnPausePlayList(bool unPauseCurrentSound) {
    _isPlaying = true;
    if (unPauseCurrentSound && _currentSound) {
        _currentSound->Play();
    }
}

}  // namespace VeskUtils::Sound
