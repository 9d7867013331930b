/*
 * Ties a clip to its layer, starts it through the shared manager and loads its captions on first
 * use. The clip's parent pointer and the layer's list are two halves of one link, which
 * setParentLayer and enforceLayer keep in step.
 */
#include "src/sound/SoundClip.h"

#include <algorithm>

#include "src/sound/Captions.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"

namespace VeskUtils::Sound {

SoundClip::SoundClip(engine::AudioClip clip) : _clip(std::move(clip)) {}

void SoundClip::setParentLayer(const std::shared_ptr<SoundLayer>& layer) {
    if (layer != _parentLayer) {
        // Runs before _parentLayer changes, because the old value names the list to leave. A null
        // new layer only takes the clip off.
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
    // shared_from_this needs the clip to be owned by a shared_ptr. The hasSound test prevents a
    // second entry when SoundLayer::addSound has listed it already.
    if (newLayer && !newLayer->hasSound(shared_from_this())) {
        newLayer->sounds.push_back(weak_from_this());
    }
}

std::shared_ptr<AudibleSound> SoundClip::Play() {
    if (!_parentLayer) {
        return nullptr;
    }
    // Puts the clip back on its layer's list if it is missing there; the null old layer means
    // nothing is removed.
    enforceLayer(_parentLayer, nullptr);
    const auto manager = SoundManager::getInstance();
    return manager->Play(shared_from_this(), manager->DefaultHost(), false);
}

const std::shared_ptr<const Captions>& SoundClip::captions() const {
    if (!captionsRead_) {
        // Set even when no captions are found, so a null result is remembered and the file is not
        // looked for again.
        captionsRead_ = true;
        captions_ = Captions::forClip(_clip);
    }
    return captions_;
}

void SoundClip::setCaptions(std::shared_ptr<const Captions> captions) {
    // Marks the captions as read, so that captions() never replaces the given value, even a null
    // one, with the file's.
    captionsRead_ = true;
    captions_ = std::move(captions);
}

}  // namespace VeskUtils::Sound
