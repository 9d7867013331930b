#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace VeskUtils::Sound {

class SoundClip;

// A named volume group of clips. Every live sound of the layer follows its volume.
class SoundLayer : public std::enable_shared_from_this<SoundLayer> {
public:
    explicit SoundLayer(std::string name);
    SoundLayer(std::string name, const std::vector<std::shared_ptr<SoundClip>>& soundsList);

    // Raised with the new, clamped volume.
    engine::Event<float> VolumeChangedEvent;

    const std::string& Name() const noexcept { return _name; }
    float Volume() const noexcept { return _volume; }
    // Clamped to [0, 1].
    void setVolume(float volume);
    // Whether the current manager manages this very layer.
    bool isActive() const;

    void addSound(const std::shared_ptr<SoundClip>& sound);
    std::vector<std::shared_ptr<SoundClip>> getSoundList() const;
    std::shared_ptr<SoundClip> getSoundByName(const std::string& name) const;
    bool hasSound(const std::shared_ptr<SoundClip>& sound) const;
    bool hasSound(const std::string& name) const;

private:
    friend class SoundClip;
    void removeSound(const SoundClip& sound);

    std::string _name;
    float _volume = 1.0f;
    // Clips hold their layer; the layer only refers to its clips, so that neither keeps the
    // other alive in a cycle.
    std::vector<std::weak_ptr<SoundClip>> sounds;
};

}  // namespace VeskUtils::Sound
