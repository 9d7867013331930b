/*
 * Routes a narration and its clean-up through the sound manager singleton.
 */
#include "src/menu/Narration.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Console.h"
#include "src/sound/SoundManager.h"

namespace VeskUtils::Interface {

std::shared_ptr<Sound::AudibleSound> playNarration(const std::string& resourcePath) {
    // The reset must come before getInstance, so that the handle taken next belongs to the fresh
    // manager and not to the one being dropped.
    Sound::SoundManager::reset();
    const auto manager = Sound::SoundManager::getInstance();
    const engine::AudioClip clip = engine::AudioClip::load(resourcePath);
    if (!clip) {
        engine::Console::error("Failed to load audio clip from Resources.");
        return nullptr;
    }
    return manager->Play(manager->addSound(clip, Sound::SoundManager::VOICE));
}

void stopNarration() {
    const auto manager = Sound::SoundManager::getInstance();
    manager->StopAll();
    manager->CleanUp();
}

}  // namespace VeskUtils::Interface
