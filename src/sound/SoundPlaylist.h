#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {
class SceneObject;
}

namespace VeskUtils::Sound {

class AudibleSound;
class SoundClip;
class SoundManagerEventProccessor;

// Plays a fixed sequence of registered clips one after another on a host, with an event at each
// move to another clip and one after the last.
class SoundPlaylist : public std::enable_shared_from_this<SoundPlaylist> {
public:
    // Made through SoundManager::createPlaylist; the host gets a processor when it has none.
    SoundPlaylist(std::vector<std::shared_ptr<SoundClip>> sounds, engine::SceneObject& target);
    ~SoundPlaylist();

    engine::Event<SoundPlaylist&> PlaylistComplete;
    engine::Event<SoundPlaylist&> PlaylistJump;

    bool isPlaying() const noexcept { return _isPlaying; }
    int currentSoundIndex() const noexcept { return _currentSoundIndex; }
    // The sum of the clip lengths in seconds.
    float totalLength() const;
    const std::shared_ptr<AudibleSound>& currentSound() const noexcept { return _currentSound; }

    // From the first clip. An empty playlist completes at once.
    void Play();
    void PlayNext();
    // Throws ArgumentError for an index outside the playlist, which then stays as it was.
    void stopAndGoto(int soundIndexInPlaylist);
    // The current clip's completion is not raised.
    void StopCurrent();
    void Stop();
    // Without pauseCurrent the clip plays on, and the playlist stops when it ends.
    void PausePlaylist(bool pauseCurrent);
    void UnPausePlayList(bool unPauseCurrentSound);

private:
    void currentSoundDone();
    void listenToCurrent();
    void forgetCurrent();
    void cancelSkip();
    static engine::Routine skipFailedStep(std::weak_ptr<SoundPlaylist> playlist);

    bool _isPlaying = false;
    engine::Ref<SoundManagerEventProccessor> proccessor;
    std::shared_ptr<AudibleSound> _currentSound;
    int _currentSoundIndex = 0;
    const std::vector<std::shared_ptr<SoundClip>> sounds;
    engine::Ref<engine::SceneObject> host;
    engine::ListenerToken doneToken;
    engine::RoutineHandle skipping;
};

}  // namespace VeskUtils::Sound
