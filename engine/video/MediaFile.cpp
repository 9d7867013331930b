#include "engine/video/MediaFile.h"

#include <algorithm>
#include <thread>

#include "engine/core/Errors.h"

namespace engine {
namespace {

constexpr double kFallbackFrameRate = 25;
// Every frame thread holds pictures and tables of its own (some 4 MB at 720p, 8 MB at 1080p):
// beyond two, memory grows faster than the speed a player needs.
constexpr unsigned kMostDecoderThreads = 2;
// One core decodes pictures this small several times faster than they play, so a second frame
// thread would only hold a second set of frames.
constexpr long kOneThreadPixels = 1280L * 720L;

IOError failure(const std::string& what, int code) {
    return IOError(what + " (" + ffmpeg::errorText(code) + ")");
}

// A decoder for one stream; the picture decoder runs on a few threads of its own.
ffmpeg::Codec openDecoder(const AVStream& stream) {
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec) {
        throw IOError("No decoder for the stream's codec");
    }
    ffmpeg::Codec context(avcodec_alloc_context3(codec));
    if (!context) {
        throw IOError("Out of memory");
    }
    if (int code = avcodec_parameters_to_context(context.get(), stream.codecpar); code < 0) {
        throw failure("Bad stream parameters", code);
    }
    context->pkt_timebase = stream.time_base;
    if (codec->type == AVMEDIA_TYPE_VIDEO) {
        context->thread_count =
            pictureDecoderThreads(stream.codecpar->width, stream.codecpar->height);
        context->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
    }
    if (int code = avcodec_open2(context.get(), codec, nullptr); code < 0) {
        throw failure("Cannot open the decoder", code);
    }
    return context;
}

}  // namespace

int pictureDecoderThreads(int width, int height) {
    if (static_cast<long>(width) * height <= kOneThreadPixels) {
        return 1;
    }
#if defined(__SANITIZE_THREAD__)
    // FFmpeg's own threads hand work over through atomics the thread sanitizer cannot see in an
    // uninstrumented library; checked builds decode on the worker thread alone.
    return 1;
#else
    return static_cast<int>(
        std::clamp(std::thread::hardware_concurrency(), 1u, kMostDecoderThreads));
#endif
}

MediaFile::MediaFile(const std::filesystem::path& file) {
    AVFormatContext* opened = nullptr;
    // Local files only: a video path never makes the decoder reach out to the network.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    const int code = avformat_open_input(&opened, file.string().c_str(), nullptr, &options);
    av_dict_free(&options);
    if (code < 0) {
        throw failure("Cannot open '" + file.string() + "'", code);
    }
    format_.reset(opened);
    if (int found = avformat_find_stream_info(format_.get(), nullptr); found < 0) {
        throw failure("Cannot read the streams of '" + file.string() + "'", found);
    }
    const int picture = av_find_best_stream(format_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (picture < 0) {
        throw IOError("'" + file.string() + "' has no picture");
    }
    pictureStream_ = format_->streams[picture];
    picture_ = openDecoder(*pictureStream_);
    if (const int sound =
            av_find_best_stream(format_.get(), AVMEDIA_TYPE_AUDIO, -1, picture, nullptr, 0);
        sound >= 0) {
        soundStream_ = format_->streams[sound];
        sound_ = openDecoder(*soundStream_);
    }
    if (format_->start_time != AV_NOPTS_VALUE) {
        origin_ = static_cast<double>(format_->start_time) / AV_TIME_BASE;
    }
    if (format_->duration != AV_NOPTS_VALUE) {
        duration_ = static_cast<double>(format_->duration) / AV_TIME_BASE;
    } else if (pictureStream_->duration != AV_NOPTS_VALUE) {
        duration_ =
            av_q2d(pictureStream_->time_base) * static_cast<double>(pictureStream_->duration);
    }
    const AVRational rate = pictureStream_->avg_frame_rate;
    frameDuration_ = rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 1 / kFallbackFrameRate;
}

bool MediaFile::isPicture(const AVPacket& packet) const noexcept {
    return packet.stream_index == pictureStream_->index;
}

bool MediaFile::isSound(const AVPacket& packet) const noexcept {
    return soundStream_ && packet.stream_index == soundStream_->index;
}

double MediaFile::secondsOf(const AVStream& stream, std::int64_t timestamp) const {
    return timestamp == AV_NOPTS_VALUE
               ? 0
               : av_q2d(stream.time_base) * static_cast<double>(timestamp) - origin_;
}

double MediaFile::pictureTime(const AVFrame& frame) const {
    return secondsOf(*pictureStream_, frame.best_effort_timestamp);
}

double MediaFile::soundTime(const AVFrame& frame) const {
    return secondsOf(*soundStream_, frame.best_effort_timestamp);
}

bool MediaFile::read(AVPacket& packet) {
    return av_read_frame(format_.get(), &packet) >= 0;
}

void MediaFile::seek(double seconds) {
    const auto target = static_cast<std::int64_t>((seconds + origin_) * AV_TIME_BASE);
    av_seek_frame(format_.get(), -1, target, AVSEEK_FLAG_BACKWARD);
    if (picture_) {
        avcodec_flush_buffers(picture_.get());
    } else {
        picture_ = openDecoder(*pictureStream_);
    }
    if (sound_) {
        avcodec_flush_buffers(sound_.get());
    }
}

}  // namespace engine
