/*
 * Registers VideoPlayer with the component registry under the name "VideoPlayer".
 */
#include "engine/video/RegisterVideoComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void registerVideoComponents() {
    ComponentRegistry::instance().add<VideoPlayer>("VideoPlayer");
}

}  // namespace engine
