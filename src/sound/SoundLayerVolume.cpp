/*
 * Looks the layer up by name and hands it the volume; an unknown name changes nothing.
 */
#include "src/sound/SoundLayerVolume.h"

#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"

namespace VeskUtils::Sound {

void setLayerVolume(SoundManager& manager, const char* layerName, float volume) {
    if (const auto layer = manager.getLayerByName(layerName)) {
        layer->setVolume(volume);
    }
}

}  // namespace VeskUtils::Sound
