#pragma once

#include <filesystem>

#include "engine/video/FfmpegHandles.h"

namespace engine {

// The threads a decoder of pictures of this size decodes on: one for pictures of 1280 × 720 or
// less, otherwise as many as the machine has cores, up to two.
int pictureDecoderThreads(int width, int height);

// A video file opened for decoding: its container, the decoder of its picture and, when it has
// one, of its sound. Times are seconds from the start of the file's timeline.
class MediaFile {
public:
    // Throws IOError when the file cannot be opened, is no media file or has no picture.
    explicit MediaFile(const std::filesystem::path& file);

    // Open from the start and after every seek, until closePicture().
    AVCodecContext& picture() const noexcept { return *picture_; }
    AVCodecContext* sound() const noexcept { return sound_.get(); }
    bool isPicture(const AVPacket& packet) const noexcept;
    bool isSound(const AVPacket& packet) const noexcept;

    double duration() const noexcept { return duration_; }
    double frameDuration() const noexcept { return frameDuration_; }
    // When a decoded frame of the picture or of the sound is due.
    double pictureTime(const AVFrame& frame) const;
    double soundTime(const AVFrame& frame) const;

    // The next packet; false at the end or where the rest cannot be read.
    bool read(AVPacket& packet);
    // Moves to the key frame at or before the time and empties both decoders, opening the
    // picture's decoder again when it was closed.
    void seek(double seconds);
    // Lets the picture's decoder go, with the frames and tables it keeps for later pictures (a
    // stream with many reference frames keeps a score of them): for after its last picture.
    void closePicture() noexcept { picture_.reset(); }

private:
    double secondsOf(const AVStream& stream, std::int64_t timestamp) const;

    ffmpeg::Format format_;
    AVStream* pictureStream_ = nullptr;
    AVStream* soundStream_ = nullptr;
    ffmpeg::Codec picture_;
    ffmpeg::Codec sound_;
    double origin_ = 0;
    double duration_ = 0;
    double frameDuration_ = 0;
};

}  // namespace engine
