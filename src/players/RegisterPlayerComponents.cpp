/*
 * Enters the playback component types in the shared component registry under string names, so that
 * scene files can refer to them. It must run before a scene that uses these names is loaded.
 */
#include "src/players/RegisterPlayerComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/players/AudioPlayer.h"
#include "src/players/DefaultVideoPlayerNavigator.h"
#include "src/players/FullscreenPlayer.h"
#include "src/players/VideoCaptions.h"
#include "src/players/VideoControlElement.h"
#include "src/players/VideoControlsManager.h"
#include "src/players/VideoResume.h"
#include "src/players/VideoDownloader.h"

namespace VeskUtils::Video {

void registerPlayerComponents() {
    auto& registry = engine::ComponentRegistry::instance();
    registry.add<FullscreenPlayer>("FullscreenPlayer");
    // This type and the downloader below come from other namespaces but are registered under bare
    // class names, so the strings alone must stay distinct.
    registry.add<Interface::AudioPlayer>("AudioPlayer");
    registry.add<DefaultVideoPlayerNavigator>("DefaultVideoPlayerNavigator");
    registry.add<VideoCaptions>("VideoCaptions");
    registry.add<VideoControlElement>("VideoControlElement");
    registry.add<VideoControlsManager>("VideoControlsManager");
    registry.add<VideoResume>("VideoResume");
    registry.add<Interface::Android::VideoDownloader>("VideoDownloader");
}

}  // namespace VeskUtils::Video
