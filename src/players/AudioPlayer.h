#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "src/input/MouseEventType.h"
#include "src/ui/ObjectSequence.h"

namespace VeskUtils::Sound {
class AudibleSound;
class SoundClip;
class SoundManager;
}  // namespace VeskUtils::Sound

namespace VeskUtils::Interface {

// The one-song player screen: the song "Songs/cap<globalIndex>" on the voice layer, with its
// picture, play, pause, stop, a seek bar, a volume slider (the stored movie volume) and a way
// back.
class AudioPlayer final : public engine::Component {
public:
    static constexpr const char* kSongPrefix = "Songs/cap";
    static constexpr const char* kMainMenu = "Interface";

    static void describe(engine::Fields<AudioPlayer>& f);

    // The number of the song to play, from 1.
    static inline int globalIndex = 1;

    // Set in the scene. The back control is a clickable object (a 2-D collider; its mouse event
    // component is added when missing).
    engine::Ref<engine::SceneObject> backBtn;
    engine::Ref<Visual::ObjectSequence> image;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> stopButton;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Slider> seekBar;
    engine::Ref<engine::Slider> volume;

    void Play();
    void Pause();
    void Stop();

    // The playing or paused song; empty while stopped.
    const std::shared_ptr<Sound::AudibleSound>& currentSound() const noexcept { return sound; }

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void loadSong();
    void bindControls();
    void doVolumeChange(float value);
    void goBack(engine::Ref<engine::SceneObject> target, VeskUtils::Events::MouseEventType type);
    void soundDone(Sound::AudibleSound& done);
    void forgetSound();
    void followSeekBar();
    void resetButtons();
    void showPlaying();
    float movieVolume() const;

    bool seeking = false;
    std::shared_ptr<Sound::SoundManager> sManager;
    std::shared_ptr<Sound::SoundClip> mainClip;
    std::shared_ptr<Sound::AudibleSound> sound;
    engine::AudioClip rAudio;
};

}  // namespace VeskUtils::Interface
