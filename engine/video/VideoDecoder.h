#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/video/VideoEvents.h"
#include "engine/video/VideoFrame.h"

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
// a second of stereo sound at the mixer's rate. A second thread converts the decoded pictures to
// RGBA, in order, while the worker decodes the next ones. The main thread takes pictures as they
// fall due and the mixer takes the sound; either may wait for the threads, which is how a headless
// run on the virtual clock stays exact.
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

    // Moves into `current` the latest picture due at `time`; with `wait`, first waits until the
    // worker has decoded past `time` (or has no more). True when `current` changed.
    bool takePicture(double time, bool wait, VideoFrame& current);
    // Takes back a picture no longer shown, to fill it again.
    void recycle(Bitmap picture);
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
    // A decoded picture waiting for its conversion.
    struct Decoded;

    void run();
    void convertAhead();
    void convertNext(std::unique_lock<std::mutex>& lock);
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
    void keepSpare(Bitmap picture);
    bool stopped() const { return status_ != Status::Ready || decodeFailed_; }
    // No decoded picture waits for or is in conversion.
    bool converted() const;
    bool wantsPicture() const;
    bool wantsSound() const;

    // Shared with the worker, under mutex_.
    mutable std::mutex mutex_;
    std::condition_variable workerWake_;
    std::condition_variable converterWake_;
    std::condition_variable decoded_;
    Status status_ = Status::Opening;
    bool decodeFailed_ = false;
    VideoErrorCode error_ = VideoErrorCode::None;
    std::string errorText_;
    VideoInfo info_;
    bool stop_ = false;
    std::optional<double> seekTo_;
    std::uint64_t serial_ = 0;
    std::vector<Decoded> toConvert_;  // oldest first
    bool converting_ = false;
    std::deque<VideoFrame> pictures_;
    std::vector<Bitmap> sparePictures_;
    std::deque<float> sound_;
    bool picturesDecoded_ = false;
    bool soundDecoded_ = false;

    // The worker's own.
    struct Work;
    std::filesystem::path file_;
    int soundRate_;
    std::unique_ptr<Work> work_;
    // The converter thread's own.
    std::unique_ptr<PictureConverter> converter_;
    std::thread worker_;
    std::thread converterThread_;
};

}  // namespace engine
