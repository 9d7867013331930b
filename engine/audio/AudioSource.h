#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Component.h"
#include "engine/scene/Fields.h"

namespace engine {

// Plays a clip through the mixer. Stopped, playing or paused; play() starts a stopped source at
// its playback time and resumes a paused one where it was paused; a clip that ends (not looping)
// rewinds and stops. Volume 0..1, times the mixer group's volume.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    static void describe(Fields<AudioSource>& f);

    const AudioClip& clip() const noexcept { return clip_; }
    // A new clip stops the source and rewinds it.
    void setClip(AudioClip clip);
    float volume() const;
    void setVolume(float volume);
    bool loop() const;
    void setLoop(bool loop);
    const AudioMixerGroup& mixerGroup() const noexcept { return group_; }
    void setMixerGroup(AudioMixerGroup group);
    bool playOnAwake() const noexcept { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Nothing without a clip, or on a source that is not active and enabled (with a warning);
    // nothing more while already playing.
    void play();
    void pause();
    void stop();
    bool isPlaying() const;

    // Playback time in seconds; set it in any state, clamped to the clip's length.
    float time() const;
    void setTime(float seconds);

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    class Voice;
    void leaveMixer();

    AudioClip clip_;
    AudioMixerGroup group_;
    bool playOnAwake_ = true;
    bool inMixer_ = false;
    std::unique_ptr<Voice> voice_;
};

}  // namespace engine
