#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "src/input/MouseEventType.h"

namespace VeskUtils::Sound {
class AudibleSound;
class SoundClip;
class SoundManager;
}  // namespace VeskUtils::Sound

namespace VeskUtils::Interface {

// Speaks the name of its object while the pointer is over it: the voice clip whose name is the
// object's name. The sayer registers that clip itself, from `narrationFolder`, and holds it, so
// the voice layer (which only refers to its clips) can find it for as long as the sayer lives.
class NameSayer final : public engine::Component {
public:
    static void describe(engine::Fields<NameSayer>& f);

    // Set in the scene; not read.
    int type = 0;
    // Where the clip named after the object is packaged.
    std::string narrationFolder = "Narration/Names";

    // For the pointer-enter and pointer-exit events of the object's event trigger.
    void mouseEnter(engine::Ref<engine::SceneObject> data);
    void mouseExit(engine::Ref<engine::SceneObject> data);
    // The same for the object's mouse event component, which it listens to when it has one.
    void HandleMouseEvent(engine::Ref<engine::SceneObject> target,
                          Events::MouseEventType eventType);

    const std::shared_ptr<Sound::AudibleSound>& sound() const noexcept { return playingSound; }

protected:
    void start() override;

private:
    std::shared_ptr<Sound::SoundClip> voiceClip();
    void stopPlaying();

    std::shared_ptr<Sound::AudibleSound> playingSound;
    std::shared_ptr<Sound::SoundManager> sManager;
    engine::AudioClip narration;
    std::shared_ptr<Sound::SoundClip> registered;
};

}  // namespace VeskUtils::Interface
