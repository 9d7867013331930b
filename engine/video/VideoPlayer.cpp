/*
 * Drives a video from opening to end on the frame loop: update() collects the opened decoder,
 * moves the clock, shows the picture due and then tests for failure or the end. While playing, the
 * clock comes from the sound track as long as sound remains, and from game time otherwise.
 * Listeners run inside these steps and may close or reopen the player, so opening_ grows with each
 * close or failure and is compared after an event. The track reads from the decoder, so it leaves
 * the mixer before the decoder is destroyed.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Console.h"
#include "engine/core/ContainedPath.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoSoundTrack.h"

namespace engine {
namespace {

// A clock this close to a picture's end has reached it: both are sums of fractions.
constexpr double kSameTime = 1e-6;

AudioMixer& mixer() {
    return Runtime::current().system<AudioMixer>();
}

}  // namespace

VideoPlayer::VideoPlayer() = default;

// The runtime may be gone by now, so it is looked up without requiring one; sound_ is declared
// after decoder_ and is therefore destroyed before it.
VideoPlayer::~VideoPlayer() {
    if (sound_) {
        if (Runtime* runtime = Runtime::currentOrNull()) {
            if (auto* found = runtime->findSystem<AudioMixer>()) {
                found->remove(*sound_);
            }
        }
    }
}

void VideoPlayer::describe(Fields<VideoPlayer>& f) {
    f.field("location", &VideoPlayer::location_)
        .field("path", &VideoPlayer::path_)
        .field("autoOpen", &VideoPlayer::autoOpen_)
        .field("autoPlay", &VideoPlayer::autoPlay_)
        .field("loop", &VideoPlayer::loop_)
        .property("volume", &VideoPlayer::volume, &VideoPlayer::setVolume)
        .property("mixerGroup", &VideoPlayer::mixerGroup, &VideoPlayer::setMixerGroup);
}

void VideoPlayer::open(VideoLocation location, const std::string& path, bool autoPlay) {
    close();
    location_ = location;
    path_ = path;
    playWhenReady_ = autoPlay;
    // release() leaves lastError_ alone, so the error can still be read after closing, until the
    // next open.
    lastError_ = VideoErrorCode::None;
    state_ = State::Opening;
    std::filesystem::path file = path;
    if (location == VideoLocation::RelativeToStreamingAssets) {
        const auto inside = containedIn(Paths::streamingAssets(), path);
        if (!inside) {
            // decoder_ stays null on this path; the next update() finds the text before it touches
            // the decoder and reports LoadFailed.
            pendingError_ = "the path must name a file inside the streaming-assets folder";
            return;
        }
        file = *inside;
    }
    decoder_ = std::make_unique<VideoDecoder>(file, mixer().sampleRate());
}

void VideoPlayer::close() {
    release();
    state_ = State::Closed;
    ++opening_;
}

void VideoPlayer::release() {
    if (sound_) {
        mixer().remove(*sound_);
        sound_.reset();
    }
    decoder_.reset();
    pendingError_.clear();
    playWhenReady_ = false;
    playing_ = false;
    finished_ = false;
    firstFrameShown_ = false;
    clock_ = 0;
    duration_ = 0;
    frameDuration_ = 0;
    pictureTime_ = 0;
    firstPicture_ = {};
    texture_.reset();
}

void VideoPlayer::play() {
    if (state_ == State::Opening) {
        playWhenReady_ = true;
        return;
    }
    if (state_ != State::Open || playing_) {
        return;
    }
    if (finished_) {
        seek(0);
    }
    // advanceClock() holds the clock for the rest of this frame: started in frame 100, it first
    // moves in frame 101.
    playFrame_ = Time::frameCount();
    playing_ = true;
    applySound();
    raise(VideoEventType::Started);
}

void VideoPlayer::pause() {
    // Also cancels a start asked for while the file was still opening.
    playWhenReady_ = false;
    playing_ = false;
    applySound();
}

void VideoPlayer::stop() {
    pause();
    if (state_ == State::Open) {
        seek(0);
    }
}

void VideoPlayer::seek(double seconds) {
    if (state_ != State::Open) {
        return;
    }
    // With a duration of 10, seek(12) lands on 10; with a duration of 0 the bound is the request
    // itself, so 12 stays 12 and -3 becomes 0.
    const double end = duration_ > 0 ? duration_ : std::max(seconds, 0.0);
    clock_ = std::clamp(seconds, 0.0, end);
    finished_ = false;
    // The decoder drops what it had decoded, so the track must restart its count from the same
    // time, or the clock would carry on from the old position.
    decoder_->seek(clock_);
    if (sound_) {
        auto hold = mixer().lock();
        sound_->restart(clock_);
    }
}

double VideoPlayer::duration() const noexcept {
    return duration_;
}

double VideoPlayer::currentTime() const noexcept {
    // The clock can run past the duration, by a long last frame for instance; the time reported
    // does not.
    return duration_ > 0 ? std::min(clock_, duration_) : clock_;
}

void VideoPlayer::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    applySound();
}

void VideoPlayer::setMixerGroup(AudioMixerGroup group) {
    group_ = std::move(group);
    applySound();
}

// Without a track the values wait in the members until finishOpening() makes one and calls this.
void VideoPlayer::applySound() {
    if (sound_) {
        auto hold = mixer().lock();
        sound_->playing = playing_;
        sound_->volume = volume_;
        sound_->group = group_;
    }
}

void VideoPlayer::start() {
    // A player already opened by other code, or one that has failed, is left as it is.
    if (autoOpen_ && !path_.empty() && state_ == State::Closed) {
        open(location_, path_, autoPlay_);
    }
}

void VideoPlayer::update() {
    if (state_ == State::Opening && !finishOpening()) {
        return;
    }
    if (state_ != State::Open) {
        return;
    }
    advanceClock();
    presentPictures();
    // A FirstFrameReady listener may have closed the player, leaving decoder_ null, so the state
    // is tested again before the decoder is used.
    if (state_ == State::Open && decoder_->failed()) {
        fail(decoder_->error(), decoder_->errorText());
    } else if (state_ == State::Open && playing_ && reachedEnd()) {
        finish();
    }
}

void VideoPlayer::onDisable() {
    pause();
}

void VideoPlayer::onDestroy() {
    close();
}

// On a device that follows the frame loop the player waits for the worker, so that what a frame
// shows depends on the clock alone.
bool VideoPlayer::finishOpening() {
    if (!pendingError_.empty()) {
        fail(VideoErrorCode::LoadFailed, pendingError_);
        return false;
    }
    const bool wait = !mixer().realtime();
    const auto status = wait ? decoder_->waitUntilOpened() : decoder_->status();
    if (status == VideoDecoder::Status::Opening) {
        return false;
    }
    if (status == VideoDecoder::Status::Failed) {
        fail(decoder_->error(), decoder_->errorText());
        return false;
    }
    const VideoInfo info = decoder_->info();
    duration_ = info.duration;
    frameDuration_ = info.frameDuration;
    state_ = State::Open;
    if (info.hasSound) {
        sound_ = std::make_unique<VideoSoundTrack>(*decoder_, mixer().sampleRate(), wait);
        // Set before the mixer can call the track; playing_ is still false here, and play() turns
        // the sound on.
        applySound();
        mixer().add(*sound_);
    }
    if (!raise(VideoEventType::ReadyToPlay)) {
        return false;
    }
    if (playWhenReady_) {
        // play() does not pass on what raising Started returned, so a listener that closed or
        // reopened the player is detected here.
        const auto opening = opening_;
        play();
        return opening == opening_ && state_ == State::Open;
    }
    return true;
}

// Time passes from the frame after play(); with sound, the picture follows what has been heard.
void VideoPlayer::advanceClock() {
    if (!playing_ || Time::frameCount() <= playFrame_) {
        return;
    }
    // The track's clock is its restart time plus the frames taken over the rate: restarted at 2
    // with 24000 frames taken at 48000, it reads 2.5. Once the sound has run out, game time adds
    // on from the last value, so the remaining pictures still play.
    if (sound_ && !decoder_->soundEnded()) {
        auto hold = mixer().lock();
        clock_ = sound_->clock();
    } else {
        clock_ += Time::deltaTime();
    }
}

void VideoPlayer::presentPictures() {
    // Runs while paused too, so a seek shows its picture without playing; no result means that the
    // picture on show stays.
    const auto shown = decoder_->takePicture(clock_, !mixer().realtime(),
                                             [this]() -> Bitmap& { return pixelsToFill(); });
    if (!shown) {
        return;
    }
    pictureTime_ = *shown;
    // The callback has just filled firstPicture_, which moves into the texture; a path of
    // movies/intro.mp4 names it intro.
    if (!texture_) {
        texture_ = std::make_unique<Texture>(std::filesystem::path(path_).stem().string(),
                                             std::move(firstPicture_));
    }
    if (!firstFrameShown_) {
        firstFrameShown_ = true;
        raise(VideoEventType::FirstFrameReady);
    }
}

// Each picture after the first is converted straight into the texture's pixels: one picture in
// RGBA at any time.
Bitmap& VideoPlayer::pixelsToFill() {
    return texture_ ? texture_->changePixels() : firstPicture_;
}

// The end is the last picture's end, once the sound has ended too; sound beyond the file's
// duration (encoders pad their last block) is not waited for.
bool VideoPlayer::reachedEnd() const {
    // A last picture at 9.96 lasting 0.04 ends at 10, and a clock of 9.9999995 counts as there.
    if (!decoder_->picturesEnded() || clock_ + kSameTime < pictureTime_ + frameDuration_) {
        return false;
    }
    return !sound_ || decoder_->soundEnded() || (duration_ > 0 && clock_ + kSameTime >= duration_);
}

void VideoPlayer::finish() {
    if (loop_) {
        // playing_ stays true, so FinishedPlaying comes on each pass without another Started.
        seek(0);
    } else {
        playing_ = false;
        finished_ = true;
        applySound();
    }
    raise(VideoEventType::FinishedPlaying);
}

void VideoPlayer::fail(VideoErrorCode code, const std::string& text) {
    // Logged before release(), since text may be pendingError_ itself, which release() clears.
    Console::warning("Cannot play the video '" + path_ + "': " + text);
    release();
    state_ = State::Failed;
    lastError_ = code;
    ++opening_;
    raise(VideoEventType::Error, code);
}

bool VideoPlayer::raise(VideoEventType type, VideoErrorCode code) {
    const auto opening = opening_;
    events(*this, type, code);
    return opening == opening_ && state_ == State::Open;
}

}  // namespace engine
