/*
 * Enters the video component classes in the engine's shared registry, each under its class name.
 * The names are string literals, so renaming a class does not change the name it is registered
 * under.
 */
#include "src/video/RegisterVideoComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/video/DefaultVideoPlayerNavigator.h"
#include "src/video/FullscreenPlayer.h"
#include "src/video/VideoControlElement.h"
#include "src/video/VideoControlsManager.h"

namespace VeskUtils::Video {

void registerVideoComponents() {
    auto& registry = engine::ComponentRegistry::instance();
    registry.add<FullscreenPlayer>("FullscreenPlayer");
    registry.add<DefaultVideoPlayerNavigator>("DefaultVideoPlayerNavigator");
    registry.add<VideoControlElement>("VideoControlElement");
    registry.add<VideoControlsManager>("VideoControlsManager");
}

}  // namespace VeskUtils::Video
