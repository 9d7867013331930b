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

// Pictures ahead of playback: RGBA ones ready to show and decoded ones waiting for their
// conversion; few, as a 1080p picture in RGBA takes 8 MB.
constexpr std::size_t kPicturesAhead = 2;
constexpr std::size_t kDecodedAhead = 2;
constexpr double kSoundAheadSeconds = 1.0;
constexpr std::size_t kSparePictures = 2;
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
    bool readEnded = false;
    bool pictureFlushed = false;
    bool soundFlushed = false;
    bool anyPicture = false;
    double resumeAt = 0;
    ffmpeg::Frame heldPicture;  // the latest picture before resumeAt
    bool soundAligned = false;
};

struct VideoDecoder::Decoded {
    ffmpeg::Frame picture;
    double time = 0;
    std::uint64_t serial = 0;
};

VideoDecoder::VideoDecoder(std::filesystem::path file, int soundRate)
    : file_(std::move(file)),
      soundRate_(soundRate),
      converter_(std::make_unique<PictureConverter>()) {
    worker_ = std::thread([this] { run(); });
    converterThread_ = std::thread([this] { convertAhead(); });
}

VideoDecoder::~VideoDecoder() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    workerWake_.notify_all();
    converterWake_.notify_all();
    worker_.join();
    converterThread_.join();
}

bool VideoDecoder::converted() const {
    return toConvert_.empty() && !converting_;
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
    return status_ == Status::Failed || (decodeFailed_ && converted() && pictures_.empty());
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

bool VideoDecoder::takePicture(double time, bool wait, VideoFrame& current) {
    std::unique_lock lock(mutex_);
    bool changed = false;
    for (;;) {
        while (!pictures_.empty() && pictures_.front().time <= time + kSameTime) {
            std::swap(current, pictures_.front());
            keepSpare(std::move(pictures_.front().picture));
            pictures_.pop_front();
            changed = true;
        }
        if (!wait || !pictures_.empty() || (converted() && (picturesDecoded_ || stopped()))) {
            break;
        }
        decoded_.wait(lock);
    }
    if (changed) {
        converterWake_.notify_one();
    }
    return changed;
}

void VideoDecoder::recycle(Bitmap picture) {
    std::lock_guard lock(mutex_);
    keepSpare(std::move(picture));
}

bool VideoDecoder::picturesEnded() const {
    std::lock_guard lock(mutex_);
    return picturesDecoded_ && converted() && pictures_.empty();
}

std::size_t VideoDecoder::takeSound(std::span<float> out, bool wait) {
    std::unique_lock lock(mutex_);
    if (wait) {
        decoded_.wait(lock,
                      [&] { return sound_.size() >= out.size() || soundDecoded_ || stopped(); });
    }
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
        ++serial_;
        seekTo_ = time;
        toConvert_.clear();
        pictures_.clear();
        sound_.clear();
        picturesDecoded_ = false;
        soundDecoded_ = !info_.hasSound;
    }
    workerWake_.notify_all();
}

bool VideoDecoder::wantsPicture() const {
    return !decodeFailed_ && !picturesDecoded_ && toConvert_.size() < kDecodedAhead;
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

void VideoDecoder::noteFailure(VideoErrorCode code, const std::string& text) {
    if (status_ == Status::Opening) {
        status_ = Status::Failed;
    } else {
        decodeFailed_ = true;
    }
    error_ = code;
    errorText_ = text;
}

void VideoDecoder::keepSpare(Bitmap picture) {
    if (sparePictures_.size() < kSparePictures && !picture.empty()) {
        sparePictures_.push_back(std::move(picture));
    }
}

void VideoDecoder::run() {
    try {
        // The first FFmpeg call opens its libraries (tens of milliseconds): here, not on the
        // thread that draws the frames.
        quietLibraries();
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
            serial = serial_;
        }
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
    while (wanted.empty() && !w.readEnded) {
        if (!w.media.read(*w.packet)) {
            w.readEnded = true;
            break;
        }
        if (w.media.isPicture(*w.packet) || w.media.isSound(*w.packet)) {
            ffmpeg::Packet kept(av_packet_alloc());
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
        avcodec_send_packet(&codec, nullptr);
        flushed = true;
    }
    int code = 0;
    while ((code = avcodec_receive_frame(&codec, w.frame.get())) >= 0) {
        if (stream == Stream::Picture) {
            deliverPicture(*w.frame, serial);
        } else {
            deliverSound(*w.frame, serial);
        }
        av_frame_unref(w.frame.get());
    }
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
    if (time < w.resumeAt - kSameTime) {
        if (!w.heldPicture) {
            w.heldPicture.reset(av_frame_alloc());
        }
        av_frame_unref(w.heldPicture.get());
        av_frame_move_ref(w.heldPicture.get(), &picture);
        return;
    }
    if (w.heldPicture && time > w.resumeAt + kSameTime) {
        pushPicture(*w.heldPicture, serial);
    }
    w.heldPicture.reset();
    w.resumeAt = -std::numeric_limits<double>::infinity();
    pushPicture(picture, serial);
}

// The decoder's picture goes to the converter as it is: FFmpeg counts the uses of its buffers.
void VideoDecoder::pushPicture(AVFrame& picture, std::uint64_t serial) {
    Decoded decoded{ffmpeg::Frame(av_frame_alloc()), work_->media.pictureTime(picture), serial};
    if (!decoded.picture) {
        throw FormatError("Out of memory for a picture.");
    }
    av_frame_move_ref(decoded.picture.get(), &picture);
    {
        std::lock_guard lock(mutex_);
        if (serial != serial_ || decodeFailed_) {
            return;
        }
        toConvert_.push_back(std::move(decoded));
    }
    converterWake_.notify_one();
}

void VideoDecoder::convertAhead() {
    std::unique_lock lock(mutex_);
    for (;;) {
        converterWake_.wait(lock, [&] {
            return stop_ || (!toConvert_.empty() && pictures_.size() < kPicturesAhead);
        });
        if (stop_) {
            return;
        }
        convertNext(lock);
    }
}

// Converts the oldest decoded picture with the lock let go; a picture of an older serial (a seek
// came meanwhile) is dropped, and a conversion failure ends decoding.
void VideoDecoder::convertNext(std::unique_lock<std::mutex>& lock) {
    Decoded next = std::move(toConvert_.front());
    toConvert_.erase(toConvert_.begin());
    converting_ = true;
    VideoFrame frame{{}, next.time};
    if (!sparePictures_.empty()) {
        frame.picture = std::move(sparePictures_.back());
        sparePictures_.pop_back();
    }
    lock.unlock();
    workerWake_.notify_one();
    std::optional<std::string> failure;
    try {
        converter_->convert(*next.picture, frame);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    next.picture.reset();
    lock.lock();
    converting_ = false;
    if (failure) {
        noteFailure(VideoErrorCode::DecodeFailed, *failure);
        toConvert_.clear();
    } else if (next.serial == serial_) {
        pictures_.push_back(std::move(frame));
    } else {
        keepSpare(std::move(frame.picture));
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
            const auto cut = std::min<std::ptrdiff_t>(-frames * 2, std::ssize(samples));
            samples.erase(samples.begin(), samples.begin() + cut);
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
        if (w.heldPicture) {
            pushPicture(*w.heldPicture, serial);
            w.heldPicture.reset();
        }
        if (!w.anyPicture) {
            throw FormatError("No picture of the video could be decoded.");
        }
    }
    {
        std::lock_guard lock(mutex_);
        if (serial != serial_) {
            return;
        }
        (stream == Stream::Picture ? picturesDecoded_ : soundDecoded_) = true;
    }
    decoded_.notify_all();
}

}  // namespace engine
