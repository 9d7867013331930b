#pragma once

namespace VeskUtils::Sound {

class SoundManager;

// Sets the volume of the manager's layer of that name, when it has one.
void setLayerVolume(SoundManager& manager, const char* layerName, float volume);

}  // namespace VeskUtils::Sound
