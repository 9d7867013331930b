// Every FFmpeg function the engine calls, defined here as a call through the address the library
// gives on first use (see FfmpegLibraries.h), so that the program links none of FFmpeg's
// libraries. The compiler holds each line to the library's own declaration. The definitions are
// hidden: FFmpeg's libraries go on calling each other directly, never through these. A new call
// of an FFmpeg function elsewhere in the engine fails to link until it has its line here.

#pragma GCC visibility push(hidden)
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/buffer.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}
#pragma GCC visibility pop

#include "engine/video/FfmpegLibraries.h"

// NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast)
#define VESK_FFMPEG_CALL(library, result, name, parameters, arguments)          \
    extern "C" result name parameters {                                         \
        static const auto real = reinterpret_cast<decltype(&::name)>(           \
            engine::ffmpeg::function(engine::ffmpeg::Library::library, #name)); \
        return real arguments;                                                  \
    }
// NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast)

VESK_FFMPEG_CALL(Format, int, avformat_open_input,
                 (AVFormatContext * *s, const char* url, const AVInputFormat* f, AVDictionary** o),
                 (s, url, f, o))
VESK_FFMPEG_CALL(Format, int, avformat_find_stream_info, (AVFormatContext * s, AVDictionary** o),
                 (s, o))
VESK_FFMPEG_CALL(Format, void, avformat_close_input, (AVFormatContext * *s), (s))
VESK_FFMPEG_CALL(Format, int, av_find_best_stream,
                 (AVFormatContext * s, enum AVMediaType type, int wanted, int related,
                  const AVCodec** decoder, int flags),
                 (s, type, wanted, related, decoder, flags))
VESK_FFMPEG_CALL(Format, int, av_read_frame, (AVFormatContext * s, AVPacket* p), (s, p))
VESK_FFMPEG_CALL(Format, int, av_seek_frame,
                 (AVFormatContext * s, int stream, int64_t timestamp, int flags),
                 (s, stream, timestamp, flags))

VESK_FFMPEG_CALL(Codec, const AVCodec*, avcodec_find_decoder, (enum AVCodecID id), (id))
VESK_FFMPEG_CALL(Codec, AVCodecContext*, avcodec_alloc_context3, (const AVCodec* codec), (codec))
VESK_FFMPEG_CALL(Codec, void, avcodec_free_context, (AVCodecContext * *c), (c))
VESK_FFMPEG_CALL(Codec, int, avcodec_parameters_to_context,
                 (AVCodecContext * c, const AVCodecParameters* p), (c, p))
VESK_FFMPEG_CALL(Codec, int, avcodec_open2,
                 (AVCodecContext * c, const AVCodec* codec, AVDictionary** o), (c, codec, o))
VESK_FFMPEG_CALL(Codec, void, avcodec_flush_buffers, (AVCodecContext * c), (c))
VESK_FFMPEG_CALL(Codec, int, avcodec_send_packet, (AVCodecContext * c, const AVPacket* p), (c, p))
VESK_FFMPEG_CALL(Codec, int, avcodec_receive_frame, (AVCodecContext * c, AVFrame* f), (c, f))
VESK_FFMPEG_CALL(Codec, AVPacket*, av_packet_alloc, (void), ())
VESK_FFMPEG_CALL(Codec, void, av_packet_free, (AVPacket * *p), (p))
VESK_FFMPEG_CALL(Codec, void, av_packet_unref, (AVPacket * p), (p))
VESK_FFMPEG_CALL(Codec, void, av_packet_move_ref, (AVPacket * to, AVPacket* from), (to, from))

VESK_FFMPEG_CALL(Util, AVFrame*, av_frame_alloc, (void), ())
VESK_FFMPEG_CALL(Util, void, av_frame_free, (AVFrame * *f), (f))
VESK_FFMPEG_CALL(Util, void, av_frame_unref, (AVFrame * f), (f))
VESK_FFMPEG_CALL(Util, void, av_frame_move_ref, (AVFrame * to, AVFrame* from), (to, from))
VESK_FFMPEG_CALL(Util, AVBufferRef*, av_buffer_create,
                 (uint8_t * data, size_t size, void (*release)(void*, uint8_t*), void* opaque,
                  int flags),
                 (data, size, release, opaque, flags))
VESK_FFMPEG_CALL(Util, int, av_dict_set,
                 (AVDictionary * *d, const char* key, const char* value, int flags),
                 (d, key, value, flags))
VESK_FFMPEG_CALL(Util, void, av_dict_free, (AVDictionary * *d), (d))
VESK_FFMPEG_CALL(Util, int, av_opt_set_int,
                 (void* object, const char* name, int64_t value, int flags),
                 (object, name, value, flags))
VESK_FFMPEG_CALL(Util, int, av_strerror, (int code, char* text, size_t size), (code, text, size))
VESK_FFMPEG_CALL(Util, void, av_log_set_level, (int level), (level))
VESK_FFMPEG_CALL(Util, int, av_channel_layout_copy,
                 (AVChannelLayout * to, const AVChannelLayout* from), (to, from))
VESK_FFMPEG_CALL(Util, void, av_channel_layout_default, (AVChannelLayout * layout, int channels),
                 (layout, channels))
VESK_FFMPEG_CALL(Util, void, av_channel_layout_uninit, (AVChannelLayout * layout), (layout))

VESK_FFMPEG_CALL(Scale, struct SwsContext*, sws_alloc_context, (void), ())
VESK_FFMPEG_CALL(Scale, int, sws_init_context,
                 (struct SwsContext * c, SwsFilter* source, SwsFilter* target), (c, source, target))
VESK_FFMPEG_CALL(Scale, int, sws_scale_frame,
                 (struct SwsContext * c, AVFrame* target, const AVFrame* source),
                 (c, target, source))
VESK_FFMPEG_CALL(Scale, void, sws_freeContext, (struct SwsContext * c), (c))

VESK_FFMPEG_CALL(Resample, int, swr_alloc_set_opts2,
                 (struct SwrContext * *s, AVChannelLayout* outLayout, enum AVSampleFormat outFormat,
                  int outRate, AVChannelLayout* inLayout, enum AVSampleFormat inFormat, int inRate,
                  int logOffset, void* logContext),
                 (s, outLayout, outFormat, outRate, inLayout, inFormat, inRate, logOffset,
                  logContext))
VESK_FFMPEG_CALL(Resample, int, swr_init, (struct SwrContext * s), (s))
VESK_FFMPEG_CALL(Resample, int, swr_get_out_samples, (struct SwrContext * s, int samples),
                 (s, samples))
VESK_FFMPEG_CALL(Resample, int, swr_convert,
                 (struct SwrContext * s, uint8_t** out, int outCount, const uint8_t** in,
                  int inCount),
                 (s, out, outCount, in, inCount))
VESK_FFMPEG_CALL(Resample, void, swr_free, (struct SwrContext * *s), (s))
