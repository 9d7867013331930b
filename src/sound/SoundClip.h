#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace VeskUtils::Sound {

class AudibleSound;
class Captions;
class SoundLayer;

// A clip registered on a layer, with a volume relative to the layer's.
class SoundClip : public std::enable_shared_from_this<SoundClip> {
public:
    explicit SoundClip(engine::AudioClip clip);

    const std::shared_ptr<SoundLayer>& ParentLayer() const noexcept { return _parentLayer; }
    void setParentLayer(const std::shared_ptr<SoundLayer>& layer);
    float RelativeVolume() const noexcept { return _relativeVolume; }
    // Clamped to [0, 1].
    void setRelativeVolume(float volume);
    const engine::AudioClip& Clip() const noexcept { return _clip; }
    const std::string& Name() const { return _clip.name(); }
    float Length() const { return _clip.length(); }

    // Takes the clip off the old layer's list (when given) and onto the new one's.
    void enforceLayer(const std::shared_ptr<SoundLayer>& newLayer,
                      const std::shared_ptr<SoundLayer>& oldLayer);
    // Plays on the default host; nothing when the clip has no layer.
    std::shared_ptr<AudibleSound> Play();

    // The clip's text, read once from the WebVTT file beside its resource; nothing without one.
    const std::shared_ptr<const Captions>& captions() const;
    void setCaptions(std::shared_ptr<const Captions> captions);

private:
    std::shared_ptr<SoundLayer> _parentLayer;
    engine::AudioClip _clip;
    float _relativeVolume = 1.0f;
    mutable std::shared_ptr<const Captions> captions_;
    mutable bool captionsRead_ = false;
};

}  // namespace VeskUtils::Sound
