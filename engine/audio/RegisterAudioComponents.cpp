/*
 * Adds AudioSource to the component registry under the name "AudioSource".
 */
#include "engine/audio/RegisterAudioComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void registerAudioComponents() {
    ComponentRegistry::instance().add<AudioSource>("AudioSource");
}

}  // namespace engine
