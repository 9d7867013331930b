#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/video/VideoEvents.h"

struct AVFrame;

namespace engine {

class MediaFile;
class PictureConverter;
class SoundConverter;

struct VideoInfo {
    double duration = 0;
    double frameDuration = 0;
    bool hasSound = false;
};

// Opens a video file and decodes ahead of playback on a worker thread: a few pictures and about
// a second of stereo sound at the mixer's rate. The main thread takes pictures as they fall due,
// converting only the one it shows to RGBA while the worker decodes the next ones, and the mixer
// takes the sound; either may wait for the worker, which is how a headless run on the virtual
// clock stays exact. Pictures wait in the decoder's own format, at well under half the memory.
class VideoDecoder {
public:
    enum class Status { Opening, Ready, Failed };

    VideoDecoder(std::filesystem::path file, int soundRate);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // How opening the file went: a failure while decoding later does not change it.
    Status status() const;
    Status waitUntilOpened();
    // Opening failed, or decoding failed and every picture decoded before has been taken, so
    // that the failure comes at the same point of playback on every run.
    bool failed() const;
    // Valid once Ready.
    VideoInfo info() const;
    VideoErrorCode error() const;
    std::string errorText() const;

    // Converts the latest picture due at `time` into the pixels `into` hands out (reusing them
    // when they have the size), asking for them only when there is such a picture; with `wait`,
    // first waits until the worker has decoded past `time` (or has no more). Returns the time of
    // the picture converted.
    std::optional<double> takePicture(double time, bool wait, const std::function<Bitmap&()>& into);
    // Every picture has been decoded and taken.
    bool picturesEnded() const;

    // Copies up to out.size() / 2 stereo frames; with `wait`, waits for all of them unless the
    // sound ends first. Returns the frames copied.
    std::size_t takeSound(std::span<float> out, bool wait);
    // Every sound frame has been decoded and taken.
    bool soundEnded() const;

    // Drops what is decoded and goes on from the picture shown at `time`.
    void seek(double time);

private:
    enum class Stream { Picture, Sound };
    // A decoded picture waiting to be shown.
    struct Decoded;

    void run();
    void decodeAhead();
    void jump(double time);
    void decodeNext(Stream stream, std::uint64_t serial);
    void readPacketFor(Stream stream);
    void deliverPicture(AVFrame& picture, std::uint64_t serial);
    void pushPicture(AVFrame& picture, std::uint64_t serial);
    void deliverSound(const AVFrame& sound, std::uint64_t serial);
    void endOf(Stream stream, std::uint64_t serial);
    void fail(VideoErrorCode code, const std::string& text);
    // With mutex_ held.
    void noteFailure(VideoErrorCode code, const std::string& text);
    bool stopped() const { return status_ != Status::Ready || decodeFailed_; }
    bool wantsPicture() const;
    bool wantsSound() const;

    // Shared with the worker, under mutex_.
    mutable std::mutex mutex_;
    std::condition_variable workerWake_;
    std::condition_variable decoded_;
    Status status_ = Status::Opening;
    bool decodeFailed_ = false;
    VideoErrorCode error_ = VideoErrorCode::None;
    std::string errorText_;
    VideoInfo info_;
    bool stop_ = false;
    std::optional<double> seekTo_;
    std::uint64_t serial_ = 0;
    std::vector<Decoded> pictures_;  // oldest first
    std::deque<float> sound_;
    bool picturesDecoded_ = false;
    bool soundDecoded_ = false;

    // The worker's own.
    struct Work;
    std::filesystem::path file_;
    int soundRate_;
    std::unique_ptr<Work> work_;
    // The taking thread's own.
    std::unique_ptr<PictureConverter> converter_;
    std::thread worker_;
};

}  // namespace engine
