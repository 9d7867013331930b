/*
 * Holds at most one pending video request in a static pointer: Create fills and announces it,
 * Consume takes it away. Creating again before that discards the earlier request.
 */
#include "src/navigation/MovieConfig.h"

namespace VeskUtils::Video {

std::unique_ptr<MovieConfig> MovieConfig::lastInstance;
engine::Event<> MovieConfig::Created;

void MovieConfig::Create(std::string targetMovie, std::string targetScene, std::string prevScene,
                         bool skipable, bool useLoadingScreen, bool showControlUI,
                         bool showRestartAndContinue, bool useActionListForNavigation,
                         MovieType type, bool hideBackButton) {
    auto config = std::make_unique<MovieConfig>();
    config->targetMovie = std::move(targetMovie);
    config->targetScene = std::move(targetScene);
    config->prevScene = std::move(prevScene);
    config->skipable = skipable;
    config->useLoadingScreen = useLoadingScreen;
    config->showControlUI = showControlUI;
    config->showRestartAndContinue = showRestartAndContinue;
    config->useActionListForNavigation = useActionListForNavigation;
    config->type = type;
    config->hideBackButton = hideBackButton;
    // Stored only when complete, and before Created is raised, because a listener may consume it
    // on the spot. A previous request still pending is freed here, so a pointer obtained from Peek
    // must not be kept.
    lastInstance = std::move(config);
    Created();
}

std::string MovieConfig::ToString() const {
    return targetMovie + " (" + engine::enumName(type) + ") -> " +
           (useActionListForNavigation ? std::string("playlist") : targetScene);
}

std::unique_ptr<MovieConfig> MovieConfig::Consume() {
    // Moving out of a unique_ptr leaves it null, so a second call returns null.
    return std::move(lastInstance);
}

}  // namespace VeskUtils::Video
