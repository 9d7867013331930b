/*
 * Keeps a named group of clips and announces changes of its volume. The list holds weak
 * references, so lookups lock each entry and pass over clips that have died. Adding a clip works
 * together with SoundClip::setParentLayer, which also takes it off its former layer.
 */
#include "src/sound/SoundLayer.h"

#include <algorithm>

#include "src/sound/SoundClip.h"
#include "src/sound/SoundManager.h"

namespace VeskUtils::Sound {

SoundLayer::SoundLayer(std::string name) : _name(std::move(name)) {}

SoundLayer::SoundLayer(std::string name, const std::vector<std::shared_ptr<SoundClip>>& soundsList)
    : _name(std::move(name)), sounds(soundsList.begin(), soundsList.end()) {}

void SoundLayer::setVolume(float volume) {
    // Clamped before the event, so listeners get the stored value: 1.5 is kept and sent as 1. The
    // event is raised even when the volume stays the same.
    _volume = std::clamp(volume, 0.0f, 1.0f);
    VolumeChangedEvent(_volume);
}

bool SoundLayer::isActive() const {
    const auto manager = SoundManager::currentInstance();
    if (!manager) {
        return false;
    }
    const auto layers = manager->getLayers();
    // Compares addresses, not names: a layer of an earlier manager is inactive even if the current
    // one has a layer of the same name.
    return std::any_of(layers.begin(), layers.end(),
                       [this](const auto& layer) { return layer.get() == this; });
}

void SoundLayer::addSound(const std::shared_ptr<SoundClip>& sound) {
    // Listed before the parent is set, so that enforceLayer finds the clip here and does not add
    // it again. The layer itself must be owned by a shared_ptr for shared_from_this.
    sounds.push_back(sound);
    sound->setParentLayer(shared_from_this());
}

std::vector<std::shared_ptr<SoundClip>> SoundLayer::getSoundList() const {
    std::vector<std::shared_ptr<SoundClip>> list;
    for (const auto& weak : sounds) {
        if (auto clip = weak.lock()) {
            list.push_back(std::move(clip));
        }
    }
    return list;
}

std::shared_ptr<SoundClip> SoundLayer::getSoundByName(const std::string& name) const {
    for (const auto& clip : getSoundList()) {
        // The clip is tested before its name is read; the first match in list order wins.
        if (clip->Clip() && clip->Name() == name) {
            return clip;
        }
    }
    return nullptr;
}

bool SoundLayer::hasSound(const std::shared_ptr<SoundClip>& sound) const {
    return std::any_of(sounds.begin(), sounds.end(),
                       [&](const auto& weak) { return weak.lock() == sound; });
}

bool SoundLayer::hasSound(const std::string& name) const {
    const auto found = getSoundByName(name);
    return found && hasSound(found);
}

void SoundLayer::removeSound(const SoundClip& sound) {
    std::erase_if(sounds, [&](const auto& weak) {
        const auto clip = weak.lock();
        // Expired entries are dropped along with the clip asked for.
        return !clip || clip.get() == &sound;
    });
}

}  // namespace VeskUtils::Sound
