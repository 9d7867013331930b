/*
 * Polls the player at each update and turns its movie name and the decoder's clock into the text
 * on the label. A changed name loads that movie's captions; until the decoder is ready the label
 * stays hidden.
 */
#include "src/players/VideoCaptions.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Paths.h"
#include "src/ui/CaptionDisplay.h"

namespace VeskUtils::Video {

void VideoCaptions::describe(engine::Fields<VideoCaptions>& f) {
    f.field("player", &VideoCaptions::player)
        .field("video", &VideoCaptions::video)
        .field("label", &VideoCaptions::label);
}

void VideoCaptions::start() {
    // Read once, so a changed setting takes effect at the next start.
    enabled_ = Interface::UI::CaptionDisplay::enabled();
    show({});
}

void VideoCaptions::update() {
    if (!enabled_ || !player || !video) {
        return;
    }
    // A new video brings its own captions, read once.
    if (player->playingMovie() != movie_) {
        // Stored before loading, so a movie without captions is not looked up again at each
        // update. The suffix is appended whole: "a.mp4" reads "a.mp4.vtt".
        movie_ = player->playingMovie();
        captions_ =
            movie_.empty()
                ? nullptr
                : Sound::Captions::fromFile(engine::Paths::streamingAssets() / (movie_ + ".vtt"));
    }
    const bool open = video->isReady();
    show(captions_ && open ? captions_->textAt(video->currentTime()) : std::string());
}

void VideoCaptions::show(const std::string& text) {
    if (!label) {
        return;
    }
    label->sceneObject().setActive(!text.empty());
    if (label->text() != text) {
        label->setText(text);
    }
}

}  // namespace VeskUtils::Video
