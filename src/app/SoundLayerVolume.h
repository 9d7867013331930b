#pragma once

namespace VeskUtils::Sound {
class SoundManager;
}

namespace VeskUtils::Interface {

// Sets the volume of the manager's layer of that name, when it has one.
void setLayerVolume(Sound::SoundManager& manager, const char* layerName, float volume);

}  // namespace VeskUtils::Interface
