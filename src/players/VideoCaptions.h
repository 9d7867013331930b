#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UiText.h"
#include "engine/video/VideoPlayer.h"
#include "src/players/FullscreenPlayer.h"
#include "src/sound/Captions.h"

namespace VeskUtils::Video {

// Shows the caption of the playing video at its current time, read from "<video>.vtt" beside the
// packaged video, while the captions setting is on. A video without that file shows nothing.
class VideoCaptions final : public engine::Component {
public:
    static void describe(engine::Fields<VideoCaptions>& f);

    // Set in the scene: the player whose video is captioned, its decoder and the caption text.
    engine::Ref<FullscreenPlayer> player;
    engine::Ref<engine::VideoPlayer> video;
    engine::Ref<engine::UiText> label;

protected:
    void start() override;
    void update() override;

private:
    void show(const std::string& text);

    bool enabled_ = false;
    std::string movie_;
    std::shared_ptr<const Sound::Captions> captions_;
};

}  // namespace VeskUtils::Video
