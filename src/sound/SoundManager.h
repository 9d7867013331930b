/*
 * Declares the shared manager that ties layers, clips and live sounds together. A clip has to be
 * on one of the current manager's layers before Play accepts it. A started sound then stands on
 * two lists: one of playing sounds, and one of sounds kept for reuse until CleanUp drops the idle
 * ones. The instance and the mixer are static, while layers and lists belong to one manager, so a
 * new manager starts with fresh layers and empty lists but the same mixer.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace VeskUtils::Sound {

class AudibleSound;
class SoundClip;
class SoundLayer;
class SoundManagerEventProccessor;
class SoundPlaylist;

// The one sound module: named volume layers ("BACKGROUND", "VOICE", "SFX"), the clips registered
// on them and the sounds playing. Scenes reset it when they start so that each begins with fresh
// layers.
class SoundManager : public std::enable_shared_from_this<SoundManager> {
public:
    // Layer names are matched as exact text, case included, so pass these constants where a layer
    // name is asked for.
    static constexpr const char* BACKGROUND = "BACKGROUND";
    static constexpr const char* VOICE = "VOICE";
    static constexpr const char* SFX = "SFX";
    static constexpr const char* kDefaultHostName = "DEFAULT_SOUND_PLAYER";

    // Raised when getInstance builds a new manager.
    static engine::Event<SoundManager&> OnSoundManagerCreated;

    // Never null. It also makes sure the default host exists, which currentInstance does not.
    static std::shared_ptr<SoundManager> getInstance();
    // The current manager without building one.
    static std::shared_ptr<SoundManager> currentInstance() { return instance; }
    // Forgets the current manager; nothing is stopped.
    static void reset();
    static void setMixer(engine::AudioMixerGroup mixer);
    static const engine::AudioMixerGroup& mixer() noexcept { return mixer_; }

    // Number of kept sounds at which the next Play first runs CleanUp; more may be kept when they
    // are all playing.
    int MaxAudioSourceThershold = 200;

    engine::SceneObject* DefaultHost() const { return defaultHost.get(); }

    std::shared_ptr<SoundLayer> addLayer(const std::string& name);
    // Throws engine::ArgumentError when a layer of that name exists.
    std::shared_ptr<SoundLayer> addLayer(const std::shared_ptr<SoundLayer>& layer);

    std::shared_ptr<SoundClip> addSound(const engine::AudioClip& clip);
    // Null when no layer has that name.
    std::shared_ptr<SoundClip> addSound(const engine::AudioClip& clip,
                                        const std::string& layerName);
    std::shared_ptr<SoundClip> addSound(const engine::AudioClip& clip,
                                        const std::shared_ptr<SoundLayer>& layer);
    std::vector<std::shared_ptr<SoundClip>> addSounds(const std::vector<engine::AudioClip>& clips);
    std::vector<std::shared_ptr<SoundClip>> addSounds(const std::vector<engine::AudioClip>& clips,
                                                      const std::string& layerName);
    std::vector<std::shared_ptr<SoundClip>> addSounds(const std::vector<engine::AudioClip>& clips,
                                                      const std::shared_ptr<SoundLayer>& layer);

    // Returns a copy of the list that shares the layers, so changing the list does not add or
    // remove any.
    std::vector<std::shared_ptr<SoundLayer>> getLayers() const { return layers; }
    std::shared_ptr<SoundLayer> getLayerByName(const std::string& name) const;
    const std::shared_ptr<SoundLayer>& getDefaultLayer() const noexcept { return defaultLayer; }

    // Null, with a warning, when the clip or host is missing, the clip has no layer, or the
    // current manager does not hold that layer.
    std::shared_ptr<AudibleSound> Play(const std::shared_ptr<SoundClip>& sound);
    // With tryToReUse, an idle kept sound of the same clip is played again before a new one is
    // created on playOn.
    std::shared_ptr<AudibleSound> Play(const std::shared_ptr<SoundClip>& sound,
                                       engine::SceneObject* playOn, bool tryToReUse);
    // Waits, then plays through whichever manager is current at that time; an empty host means
    // that manager's default host.
    engine::Routine PlayWithDelay(std::shared_ptr<SoundClip> sound,
                                  engine::Ref<engine::SceneObject> playOn, float delayInSeconds);
    engine::Routine PlayWithDelay(std::shared_ptr<SoundClip> sound, float delayInSeconds);

    // A playlist of the clips on the host, or on the default host when none is given.
    std::shared_ptr<SoundPlaylist> createPlaylist(std::vector<std::shared_ptr<SoundClip>> sounds);
    std::shared_ptr<SoundPlaylist> createPlaylist(std::vector<std::shared_ptr<SoundClip>> sounds,
                                                  engine::SceneObject* playOn);

    // A copy, so callers can go through it while sounds start and end.
    std::vector<std::shared_ptr<AudibleSound>> getAudibleSounds() const {
        return currentlyPlayingSounds;
    }
    std::vector<std::shared_ptr<AudibleSound>> getAudibleSoundByName(const std::string& name) const;
    std::vector<std::shared_ptr<AudibleSound>> getAudibleSoundsByLayer(
        const std::shared_ptr<SoundLayer>& layer) const;
    std::vector<std::shared_ptr<AudibleSound>> getAudibleSoundsByLayer(
        const std::string& layerName) const;
    void StopAll();
    bool IsPlaying(const std::shared_ptr<SoundClip>& soundClip) const;
    // Cleans up and forgets the kept sounds that are not playing, paused ones included if
    // isPlaying is false for them.
    void CleanUp();
    std::size_t persistentCount() const noexcept { return persistentAudibleList.size(); }

    // Gives the host's component, adding one if it has none; its destruction resets the manager.
    static SoundManagerEventProccessor& getProcessor(engine::SceneObject& host);

private:
    // Lets a sound put itself on the playing list and take itself off.
    friend class AudibleSound;
    SoundManager();
    void ensureDefaultHost();
    void removePlaying(const AudibleSound& sound);
    void addPlaying(const std::shared_ptr<AudibleSound>& sound);

    static std::shared_ptr<SoundManager> instance;
    static engine::AudioMixerGroup mixer_;

    std::vector<std::shared_ptr<SoundLayer>> layers;
    // Also one of the entries in layers, set once by the constructor.
    std::shared_ptr<SoundLayer> defaultLayer;
    // Holds each sound at most once, which addPlaying ensures.
    std::vector<std::shared_ptr<AudibleSound>> currentlyPlayingSounds;
    // Shared ownership here keeps finished sounds alive for reuse.
    std::vector<std::shared_ptr<AudibleSound>> persistentAudibleList;
    engine::Ref<engine::SceneObject> defaultHost;
};

}  // namespace VeskUtils::Sound
