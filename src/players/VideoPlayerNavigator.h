#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "src/navigation/MovieConfig.h"

namespace VeskUtils::Video {

// Decides where the video player goes next: after the video, on skip, back, continue and
// restart.
class VideoPlayerNavigator : public engine::Component {
public:
    // The configuration being played; empty when there is none.
    std::optional<MovieConfig> config;

    virtual void doSkip() = 0;
    virtual void goBack() = 0;
    virtual void doContinue() = 0;
    virtual void doRestart() = 0;
    virtual void loadScene(const std::string& levelName) = 0;
    virtual void videoDone() = 0;

protected:
    VideoPlayerNavigator() = default;
};

}  // namespace VeskUtils::Video
