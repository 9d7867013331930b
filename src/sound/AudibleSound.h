#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {
class SceneObject;
}

namespace VeskUtils::Sound {

class SoundClip;
class SoundManagerEventProccessor;

// One playing instance of a clip: an audio source on a host object, at the clip's relative
// volume times its layer's, with an event when it has played to its end.
class AudibleSound : public std::enable_shared_from_this<AudibleSound> {
public:
    // Starts playing at once. Use create(): the sound must be shared to be played.
    static std::shared_ptr<AudibleSound> create(std::shared_ptr<SoundClip> sound,
                                                engine::SceneObject* target);
    ~AudibleSound();

    engine::Event<AudibleSound&> SoundComplete;

    bool loop() const;
    void setLoop(bool loop);
    bool UpdateVolumeFromLayer() const noexcept { return _updateVolumeFromLayer; }
    void setUpdateVolumeFromLayer(bool update);
    bool isPlaying() const;
    float Length() const;
    const std::string& Name() const;
    const std::shared_ptr<SoundClip>& Sound() const noexcept { return _sound; }
    float ActualVolume() const;
    void setActualVolume(float volume);
    float Position() const;
    void setPosition(float seconds);
    engine::AudioSource* source() const { return source_.get(); }

    void Play();
    void Pause(bool removeFromPlaying);
    void Stop();
    void CleanUp();

private:
    AudibleSound(std::shared_ptr<SoundClip> sound, engine::SceneObject* target);
    void construct();
    void subscribeToLayer();
    void unsubscribeFromLayer();
    void HandleVolumeChangedEvent(float newVolume);
    void startCompletion();
    void stopCompletion();
    static engine::Routine dispatchCompleteEvent(std::shared_ptr<AudibleSound> self);

    std::shared_ptr<SoundClip> _sound;
    bool _updateVolumeFromLayer = true;
    engine::RoutineHandle dispatcher;
    engine::Ref<engine::AudioSource> source_;
    engine::Ref<engine::SceneObject> targetHost;
    engine::Ref<SoundManagerEventProccessor> proccessor;
    engine::ListenerToken layerToken_;
};

}  // namespace VeskUtils::Sound
