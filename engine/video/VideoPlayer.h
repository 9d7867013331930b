#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/video/VideoEvents.h"

namespace engine {

class VideoDecoder;
class VideoSoundTrack;

enum class VideoLocation { AbsolutePath, RelativeToStreamingAssets };

inline std::span<const EnumName<VideoLocation>> enumNames(VideoLocation) {
    static constexpr std::array<EnumName<VideoLocation>, 2> names{{
        {VideoLocation::AbsolutePath, "AbsolutePath"},
        {VideoLocation::RelativeToStreamingAssets, "RelativeToStreamingAssets"},
    }};
    return names;
}

// Plays a video file: the picture into texture(), the sound through the audio mixer, the picture
// following the sound's clock (game time when there is no sound). Opening and decoding run on a
// worker thread; what it has made is collected once per frame, when the events are raised too.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    static void describe(Fields<VideoPlayer>& f);

    // Opens a file by absolute path or by a path inside the streaming-assets folder, closing what
    // was open. ReadyToPlay or Error follows on a later frame; with autoPlay it then plays.
    void open(VideoLocation location, const std::string& path, bool autoPlay = true);
    void close();

    // Before ReadyToPlay, play() makes it play when ready; after the end it starts again.
    void play();
    void pause();
    // Pauses and rewinds to the start.
    void stop();
    // Clamped to 0..duration; the picture shown at that time follows.
    void seek(double seconds);

    bool isReady() const noexcept { return state_ == State::Open; }
    bool isPlaying() const noexcept { return playing_; }
    double duration() const noexcept;
    double currentTime() const noexcept;
    float volume() const noexcept { return volume_; }
    void setVolume(float volume);
    const AudioMixerGroup& mixerGroup() const noexcept { return group_; }
    void setMixerGroup(AudioMixerGroup group);
    bool loop() const noexcept { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }

    // The picture on show, from the first picture until the video is closed; its version grows
    // with every new picture.
    Ref<Texture> texture() const noexcept { return texture_.get(); }
    VideoErrorCode lastError() const noexcept { return lastError_; }

    // Every state change, with the error code for Error (None otherwise).
    Event<VideoPlayer&, VideoEventType, VideoErrorCode> events;

protected:
    void start() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

private:
    enum class State { Closed, Opening, Open, Failed };

    bool finishOpening();
    void advanceClock();
    void presentPictures();
    Bitmap& pixelsToFill();
    bool reachedEnd() const;
    void finish();
    void fail(VideoErrorCode code, const std::string& text);
    void release();
    void applySound();
    // False when a listener closed or reopened the player meanwhile.
    bool raise(VideoEventType type, VideoErrorCode code = VideoErrorCode::None);

    // Scene fields.
    VideoLocation location_ = VideoLocation::RelativeToStreamingAssets;
    std::string path_;
    bool autoOpen_ = true;
    bool autoPlay_ = true;
    bool loop_ = false;
    float volume_ = 1;
    AudioMixerGroup group_;

    State state_ = State::Closed;
    std::unique_ptr<VideoDecoder> decoder_;
    std::unique_ptr<VideoSoundTrack> sound_;
    std::string pendingError_;
    std::uint64_t opening_ = 0;
    bool playWhenReady_ = false;
    bool playing_ = false;
    bool finished_ = false;
    bool firstFrameShown_ = false;
    std::int64_t playFrame_ = 0;
    double clock_ = 0;
    double duration_ = 0;
    double frameDuration_ = 0;
    double pictureTime_ = 0;  // when the picture on show is due
    Bitmap firstPicture_;     // until it moves into the texture, whose pixels are filled after
    std::unique_ptr<Texture> texture_;
    VideoErrorCode lastError_ = VideoErrorCode::None;
};

}  // namespace engine
