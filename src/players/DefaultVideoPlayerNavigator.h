#pragma once

#include <string>

#include "engine/scene/Fields.h"
#include "src/players/VideoPlayerNavigator.h"

namespace VeskUtils::Video {

// Goes on with the current chapter's playlist when the configuration says so, otherwise to the
// scenes the configuration names.
class DefaultVideoPlayerNavigator final : public VideoPlayerNavigator {
public:
    static void describe(engine::Fields<DefaultVideoPlayerNavigator>&) {}

    void doSkip() override;
    void goBack() override;
    void doContinue() override;
    void doRestart() override;
    void loadScene(const std::string& levelName) override;
    void videoDone() override;

private:
    bool usesPlaylist() const { return config && config->useActionListForNavigation; }
};

}  // namespace VeskUtils::Video
