/*
 * Decodes a video on a worker thread and hands pictures and sound to callers through two short
 * queues. The worker opens the file, then repeats one step at a time: jump to a requested time, or
 * decode for whichever queue has room. mutex_ guards the queues, status and flags; work_ belongs
 * to the worker alone. Callers wake the worker through workerWake_, and it announces results
 * through decoded_. Each seek raises serial_, and results that carry an older serial are dropped
 * instead of being queued.
 */
#include "engine/video/VideoDecoder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/video/MediaFile.h"
#include "engine/video/PictureConverter.h"
#include "engine/video/SoundConverter.h"

namespace engine {
namespace {

// Checked before each decoding step, so a step that yields several pictures can go past it.
constexpr std::size_t kPicturesAhead = 3;
constexpr double kSoundAheadSeconds = 1.0;
// Times closer than this are the same time: frame times and clocks are sums of fractions.
constexpr double kSameTime = 1e-6;

void quietLibraries() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_ERROR); });
}

}  // namespace

// What only the worker touches: the file, the converters, the packets read but not yet decoded
// and where a seek asked decoding to resume.
struct VideoDecoder::Work {
    explicit Work(const std::filesystem::path& file, int soundRate)
        : media(file), sound(soundRate) {}

    MediaFile media;
    SoundConverter sound;
    ffmpeg::Frame frame{av_frame_alloc()};
    ffmpeg::Packet packet{av_packet_alloc()};
    std::deque<ffmpeg::Packet> picturePackets;
    std::deque<ffmpeg::Packet> soundPackets;
    // These three flags describe the current position and are cleared by each jump.
    bool readEnded = false;
    bool pictureFlushed = false;
    bool soundFlushed = false;
    // Kept across seeks: it tells whether the file has yielded a picture at all.
    bool anyPicture = false;
    double resumeAt = 0;
    ffmpeg::Frame heldPicture;  // the latest picture before resumeAt
    bool soundAligned = false;
};

struct VideoDecoder::Decoded {
    ffmpeg::Frame picture;
    double time = 0;
};

VideoDecoder::VideoDecoder(std::filesystem::path file, int soundRate)
    : file_(std::move(file)),
      soundRate_(soundRate),
      converter_(std::make_unique<PictureConverter>()) {
    // Started in the body, once every member exists, because run() uses them at once.
    worker_ = std::thread([this] { run(); });
}

VideoDecoder::~VideoDecoder() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        stop_ = true;
    }
    workerWake_.notify_all();
    worker_.join();
}

VideoDecoder::Status VideoDecoder::status() const {
    std::lock_guard lock(mutex_);
    return status_;
}

VideoDecoder::Status VideoDecoder::waitUntilOpened() {
    std::unique_lock lock(mutex_);
    decoded_.wait(lock, [&] { return status_ != Status::Opening; });
    return status_;
}

bool VideoDecoder::failed() const {
    std::lock_guard lock(mutex_);
    // A decoding failure shows only after the pictures already queued have been taken.
    return status_ == Status::Failed || (decodeFailed_ && pictures_.empty());
}

VideoInfo VideoDecoder::info() const {
    std::lock_guard lock(mutex_);
    return info_;
}

VideoErrorCode VideoDecoder::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

std::string VideoDecoder::errorText() const {
    std::lock_guard lock(mutex_);
    return errorText_;
}

std::optional<double> VideoDecoder::takePicture(double time, bool wait,
                                                const std::function<Bitmap&()>& into) {
    std::unique_lock lock(mutex_);
    std::optional<Decoded> due;
    for (;;) {
        // Takes every picture that is due and keeps the latest. With pictures at 0, 0.04 and 0.08,
        // a time of 0.05 returns the one at 0.04, drops the one at 0 and leaves the last queued.
        while (!pictures_.empty() && pictures_.front().time <= time + kSameTime) {
            due = std::move(pictures_.front());
            pictures_.erase(pictures_.begin());
        }
        // When waiting, a due picture is not enough: only a later one in the queue, or the end,
        // proves that no better match is still to come.
        if (!wait || !pictures_.empty() || picturesDecoded_ || stopped()) {
            break;
        }
        workerWake_.notify_one();
        decoded_.wait(lock);
    }
    if (!due) {
        return std::nullopt;
    }
    lock.unlock();
    workerWake_.notify_one();
    // Converted with the lock let go, so that the worker decodes meanwhile.
    try {
        // The caller's function runs only when a picture is due, and without the lock held.
        converter_->convert(*due->picture, into());
    } catch (const std::exception& e) {
        {
            std::lock_guard relock(mutex_);
            noteFailure(VideoErrorCode::DecodeFailed, e.what());
            // Emptied so that failed() reports the failure right away.
            pictures_.clear();
        }
        decoded_.notify_all();
        return std::nullopt;
    }
    return due->time;
}

bool VideoDecoder::picturesEnded() const {
    std::lock_guard lock(mutex_);
    return picturesDecoded_ && pictures_.empty();
}

std::size_t VideoDecoder::takeSound(std::span<float> out, bool wait) {
    std::unique_lock lock(mutex_);
    if (wait) {
        decoded_.wait(lock,
                      [&] { return sound_.size() >= out.size() || soundDecoded_ || stopped(); });
    }
    // Rounded down to whole left and right pairs; the result counts pairs, not floats.
    const std::size_t count = std::min(out.size(), sound_.size()) / 2 * 2;
    std::copy_n(sound_.begin(), count, out.begin());
    sound_.erase(sound_.begin(), sound_.begin() + static_cast<std::ptrdiff_t>(count));
    workerWake_.notify_one();
    return count / 2;
}

bool VideoDecoder::soundEnded() const {
    std::lock_guard lock(mutex_);
    return soundDecoded_ && sound_.empty();
}

void VideoDecoder::seek(double time) {
    {
        std::lock_guard lock(mutex_);
        // Whatever the worker is decoding now carries the old serial and will be discarded on
        // delivery.
        ++serial_;
        seekTo_ = time;
        pictures_.clear();
        sound_.clear();
        picturesDecoded_ = false;
        // A file without sound counts as having ended its sound, so the worker never asks for a
        // sound decoder that does not exist.
        soundDecoded_ = !info_.hasSound;
    }
    workerWake_.notify_all();
}

bool VideoDecoder::wantsPicture() const {
    return !decodeFailed_ && !picturesDecoded_ && pictures_.size() < kPicturesAhead;
}

bool VideoDecoder::wantsSound() const {
    return !decodeFailed_ && !soundDecoded_ &&
           sound_.size() < static_cast<std::size_t>(kSoundAheadSeconds * soundRate_ * 2);
}

void VideoDecoder::fail(VideoErrorCode code, const std::string& text) {
    {
        std::lock_guard lock(mutex_);
        noteFailure(code, text);
    }
    decoded_.notify_all();
}

// The caller must hold mutex_. A failure while opening is final for the status; a later one leaves
// the status Ready and sets decodeFailed_, which stops further decoding.
void VideoDecoder::noteFailure(VideoErrorCode code, const std::string& text) {
    if (status_ == Status::Opening) {
        status_ = Status::Failed;
    } else {
        decodeFailed_ = true;
    }
    error_ = code;
    errorText_ = text;
}

void VideoDecoder::run() {
    try {
        // The first FFmpeg call opens its libraries (tens of milliseconds): here, not on the
        // thread that draws the frames.
        quietLibraries();
        // Opens the file without the lock, so status() can answer Opening meanwhile.
        work_ = std::make_unique<Work>(file_, soundRate_);
    } catch (const std::exception& e) {
        fail(VideoErrorCode::LoadFailed, e.what());
        return;
    }
    {
        std::lock_guard lock(mutex_);
        info_ = {work_->media.duration(), work_->media.frameDuration(),
                 work_->media.sound() != nullptr};
        soundDecoded_ = !info_.hasSound;
        status_ = Status::Ready;
    }
    decoded_.notify_all();
    try {
        decodeAhead();
    } catch (const std::exception& e) {
        fail(VideoErrorCode::DecodeFailed, e.what());
    }
}

void VideoDecoder::decodeAhead() {
    for (;;) {
        std::optional<double> jumpTo;
        Stream next = Stream::Picture;
        std::uint64_t serial = 0;
        {
            std::unique_lock lock(mutex_);
            workerWake_.wait(lock,
                             [&] { return stop_ || seekTo_ || wantsSound() || wantsPicture(); });
            if (stop_) {
                return;
            }
            jumpTo = std::exchange(seekTo_, std::nullopt);
            next = wantsSound() ? Stream::Sound : Stream::Picture;
            // Read under the same lock as the decision, which ties the step's results to the
            // position they were decoded for.
            serial = serial_;
        }
        // A seek goes before any decoding. At its end the picture decoder is closed, and the jump
        // opens it again before decodeNext() can use it.
        if (jumpTo) {
            jump(*jumpTo);
        } else {
            decodeNext(next, serial);
        }
    }
}

void VideoDecoder::jump(double time) {
    Work& w = *work_;
    w.media.seek(time);
    w.picturePackets.clear();
    w.soundPackets.clear();
    w.readEnded = false;
    w.pictureFlushed = false;
    w.soundFlushed = false;
    w.resumeAt = time;
    w.heldPicture.reset();
    w.soundAligned = false;
    w.sound.reset();
}

void VideoDecoder::readPacketFor(Stream stream) {
    Work& w = *work_;
    auto& wanted = stream == Stream::Picture ? w.picturePackets : w.soundPackets;
    // Packets of the other stream met on the way are queued for it, still compressed, so neither
    // stream loses data when the other reads ahead.
    while (wanted.empty() && !w.readEnded) {
        if (!w.media.read(*w.packet)) {
            w.readEnded = true;
            break;
        }
        if (w.media.isPicture(*w.packet) || w.media.isSound(*w.packet)) {
            ffmpeg::Packet kept(av_packet_alloc());
            // Moves the data without copying it and leaves w.packet blank for the next read.
            av_packet_move_ref(kept.get(), w.packet.get());
            (w.media.isPicture(*kept) ? w.picturePackets : w.soundPackets)
                .push_back(std::move(kept));
        }
        av_packet_unref(w.packet.get());
    }
}

// Feeds the stream's decoder one packet (or, at the end, the flush) and delivers what comes out.
void VideoDecoder::decodeNext(Stream stream, std::uint64_t serial) {
    Work& w = *work_;
    AVCodecContext& codec = stream == Stream::Picture ? w.media.picture() : *w.media.sound();
    auto& packets = stream == Stream::Picture ? w.picturePackets : w.soundPackets;
    bool& flushed = stream == Stream::Picture ? w.pictureFlushed : w.soundFlushed;
    readPacketFor(stream);
    if (!packets.empty()) {
        const ffmpeg::Packet packet = std::move(packets.front());
        packets.pop_front();
        // Damaged packets are skipped, as players do; the decoder recovers at the next key frame.
        if (const int code = avcodec_send_packet(&codec, packet.get());
            code < 0 && code != AVERROR_INVALIDDATA && code != AVERROR(EAGAIN)) {
            throw FormatError("Cannot decode: " + ffmpeg::errorText(code));
        }
    } else if (!flushed) {
        // An empty packet tells the decoder that no more input follows, so it releases the frames
        // it still holds.
        avcodec_send_packet(&codec, nullptr);
        flushed = true;
    }
    int code = 0;
    // One packet can yield no frame or several, so the decoder is drained until it has nothing
    // more to give.
    while ((code = avcodec_receive_frame(&codec, w.frame.get())) >= 0) {
        if (stream == Stream::Picture) {
            deliverPicture(*w.frame, serial);
        } else {
            deliverSound(*w.frame, serial);
        }
        av_frame_unref(w.frame.get());
    }
    // A flushed decoder that asks for more input is also at its end, since there is none left to
    // send.
    if (code == AVERROR_EOF || (flushed && code == AVERROR(EAGAIN))) {
        endOf(stream, serial);
    } else if (code != AVERROR(EAGAIN) && code != AVERROR_INVALIDDATA) {
        throw FormatError("Cannot decode: " + ffmpeg::errorText(code));
    }
}

// After a seek only the picture on screen at the seek time and those after it are kept.
void VideoDecoder::deliverPicture(AVFrame& picture, std::uint64_t serial) {
    Work& w = *work_;
    w.anyPicture = true;
    const double time = w.media.pictureTime(picture);
    // Decoding resumes at a key frame, often well before the time sought. Earlier pictures replace
    // one another in heldPicture, so only the last remains.
    if (time < w.resumeAt - kSameTime) {
        if (!w.heldPicture) {
            w.heldPicture.reset(av_frame_alloc());
        }
        // Moving into a frame does not release what it held, so the old picture is let go first.
        av_frame_unref(w.heldPicture.get());
        av_frame_move_ref(w.heldPicture.get(), &picture);
        return;
    }
    // At 25 pictures a second, a seek to 1.01 holds the picture at 1.00 and delivers it before the
    // one at 1.04. A seek to 1.00 finds an exact match and drops the held one at 0.96.
    if (w.heldPicture && time > w.resumeAt + kSameTime) {
        pushPicture(*w.heldPicture, serial);
    }
    w.heldPicture.reset();
    w.resumeAt = -std::numeric_limits<double>::infinity();
    pushPicture(picture, serial);
}

// The decoder's picture waits as it is: FFmpeg counts the uses of its buffers.
void VideoDecoder::pushPicture(AVFrame& picture, std::uint64_t serial) {
    // The time is read before the move below, which blanks the source frame.
    Decoded decoded{ffmpeg::Frame(av_frame_alloc()), work_->media.pictureTime(picture)};
    if (!decoded.picture) {
        throw FormatError("Out of memory for a picture.");
    }
    av_frame_move_ref(decoded.picture.get(), &picture);
    {
        std::lock_guard lock(mutex_);
        // After a failed conversion the queue must stay empty, or failed() would turn false again.
        if (serial != serial_ || decodeFailed_) {
            return;
        }
        pictures_.push_back(std::move(decoded));
    }
    decoded_.notify_all();
}

// Sound frame k after a (re)start is due at resumeAt + k / rate: what comes before is cut, a gap
// before the first sound is silence.
void VideoDecoder::deliverSound(const AVFrame& sound, std::uint64_t serial) {
    Work& w = *work_;
    std::vector<float> samples;
    w.sound.convert(sound, samples);
    if (!w.soundAligned) {
        const double offset = w.media.soundTime(sound) - w.resumeAt;
        const auto frames = static_cast<std::ptrdiff_t>(std::llround(offset * soundRate_));
        if (frames < 0) {
            // Two floats per frame: 480 frames too early cut 960 floats, or the whole block if it
            // is shorter.
            const auto cut = std::min<std::ptrdiff_t>(-frames * 2, std::ssize(samples));
            samples.erase(samples.begin(), samples.begin() + cut);
            // The block lay wholly before the start; soundAligned stays false, so the next block
            // is cut in its turn.
            if (samples.empty()) {
                return;
            }
        } else {
            samples.insert(samples.begin(), static_cast<std::size_t>(frames) * 2, 0.0f);
        }
        w.soundAligned = true;
    }
    {
        std::lock_guard lock(mutex_);
        if (serial != serial_) {
            return;
        }
        sound_.insert(sound_.end(), samples.begin(), samples.end());
    }
    decoded_.notify_all();
}

void VideoDecoder::endOf(Stream stream, std::uint64_t serial) {
    Work& w = *work_;
    if (stream == Stream::Picture) {
        // No picture reached the time sought, so the last one before it is delivered: a seek to 10
        // shows a final picture that starts at 9.96.
        if (w.heldPicture) {
            pushPicture(*w.heldPicture, serial);
            w.heldPicture.reset();
        }
        if (!w.anyPicture) {
            throw FormatError("No picture of the video could be decoded.");
        }
        // The pictures still waiting keep their own buffers; a seek opens the decoder again.
        w.media.closePicture();
    }
    {
        std::lock_guard lock(mutex_);
        // A seek made meanwhile has cleared these flags for its new position; an old end must not
        // set them again.
        if (serial != serial_) {
            return;
        }
        (stream == Stream::Picture ? picturesDecoded_ : soundDecoded_) = true;
    }
    decoded_.notify_all();
}

}  // namespace engine
