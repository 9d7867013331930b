/*
 * Looks the layer up by name and passes the volume on unchanged; an unknown name is silently
 * ignored.
 */
#include "src/app/SoundLayerVolume.h"

#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"

namespace VeskUtils::Interface {

void setLayerVolume(Sound::SoundManager& manager, const char* layerName, float volume) {
    if (const auto layer = manager.getLayerByName(layerName)) {
        layer->setVolume(volume);
    }
}

}  // namespace VeskUtils::Interface
