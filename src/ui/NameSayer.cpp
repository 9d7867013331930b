#include "src/ui/NameSayer.h"

#include "engine/core/SceneObject.h"
#include "src/data/ISettings.h"
#include "src/data/SettingsFactory.h"
#include "src/input/MouseEventSystem.h"
#include "src/sound/AudibleSound.h"
#include "src/sound/SoundClip.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundLayerVolume.h"
#include "src/sound/SoundManager.h"

namespace VeskUtils::Interface {

using Sound::SoundManager;

void NameSayer::describe(engine::Fields<NameSayer>& f) {
    f.field("type", &NameSayer::type)
        .field("narrationFolder", &NameSayer::narrationFolder)
        .method("mouseEnter", &NameSayer::mouseEnter)
        .method("mouseExit", &NameSayer::mouseExit);
}

void NameSayer::start() {
    sManager = SoundManager::getInstance();
    if (Data::ISettings* settings = Data::SettingsFactory::Settings()) {
        setLayerVolume(*sManager, SoundManager::VOICE, settings->voiceVolume());
    }
    voiceClip();
    if (auto* events = getComponent<Events::MouseEventSystem>()) {
        events->MouseEvent.add(*this, &NameSayer::HandleMouseEvent);
    }
}

// The clip of the object's name on the current manager's voice layer. The sayer's own clip is
// registered again when the manager was made anew since (a game scene resets it as it starts).
// It is loaded when first needed: the pointer may be over the object before the sayer starts.
std::shared_ptr<Sound::SoundClip> NameSayer::voiceClip() {
    const auto manager = SoundManager::getInstance();
    const auto layer = manager->getLayerByName(SoundManager::VOICE);
    if (auto found = layer->getSoundByName(sceneObject().name())) {
        registered = found;
        return found;
    }
    if (!narration) {
        narration = engine::AudioClip::load(narrationFolder + "/" + sceneObject().name());
    }
    if (!narration) {
        return nullptr;
    }
    registered = manager->addSound(narration, layer);
    return registered;
}

void NameSayer::mouseEnter(engine::Ref<engine::SceneObject>) {
    try {
        // One name at a time: a second enter without an exit between would leave the first
        // playing under the second.
        stopPlaying();
        if (const auto clip = voiceClip()) {
            playingSound = clip->Play();
        }
    } catch (const std::exception&) {
        // A name that cannot be said is no reason to disturb the child.
        playingSound.reset();
    }
}

void NameSayer::mouseExit(engine::Ref<engine::SceneObject>) {
    stopPlaying();
}

void NameSayer::HandleMouseEvent(engine::Ref<engine::SceneObject> target,
                                 Events::MouseEventType eventType) {
    if (eventType == Events::MouseEventType::ENTER) {
        mouseEnter(target);
    } else if (eventType == Events::MouseEventType::EXIT && playingSound) {
        mouseExit(target);
    }
}

void NameSayer::stopPlaying() {
    if (playingSound) {
        playingSound->Stop();
        playingSound.reset();
    }
}

}  // namespace VeskUtils::Interface
