#include "src/sound/SoundClip.h"

#include <algorithm>

#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"

namespace VeskUtils::Sound {

SoundClip::SoundClip(engine::AudioClip clip) : _clip(std::move(clip)) {}

void SoundClip::setParentLayer(const std::shared_ptr<SoundLayer>& layer) {
    if (layer != _parentLayer) {
        enforceLayer(layer, _parentLayer);
    }
    _parentLayer = layer;
}

void SoundClip::setRelativeVolume(float volume) {
    _relativeVolume = std::clamp(volume, 0.0f, 1.0f);
}

void SoundClip::enforceLayer(const std::shared_ptr<SoundLayer>& newLayer,
                             const std::shared_ptr<SoundLayer>& oldLayer) {
    if (oldLayer) {
        oldLayer->removeSound(*this);
    }
    if (newLayer && !newLayer->hasSound(shared_from_this())) {
        newLayer->sounds.push_back(weak_from_this());
    }
}

std::shared_ptr<AudibleSound> SoundClip::Play() {
    if (!_parentLayer) {
        return nullptr;
    }
    enforceLayer(_parentLayer, nullptr);
    const auto manager = SoundManager::getInstance();
    return manager->Play(shared_from_this(), manager->DefaultHost(), false);
}

}  // namespace VeskUtils::Sound
