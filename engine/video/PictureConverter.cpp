/*
 * Converts a decoded picture to RGBA directly into a Bitmap's memory. convert() gets a scaler from
 * scalerFor(), makes the bitmap fit, wraps its pixels in a temporary frame and lets the scaler
 * write through it. The scaler is rebuilt only when the width, height or pixel format changes.
 */
#include "engine/video/PictureConverter.h"

extern "C" {
#include <libavutil/opt.h>
}

#include "engine/core/Errors.h"

namespace engine {
namespace {

// Converting a picture in slices on several threads gains nothing for same-size conversions:
// the picture is converted on the thread that shows it, while the decoder goes on decoding.
constexpr int kScalerThreads = 1;

// The frame's pixels as the destination of a conversion, without FFmpeg owning them.
ffmpeg::Frame destinationOver(Bitmap& pixels) {
    ffmpeg::Frame frame(av_frame_alloc());
    if (!frame) {
        throw FormatError("Out of memory for a picture.");
    }
    static_assert(sizeof(Color32) == 4);
    auto* data = reinterpret_cast<std::uint8_t*>(pixels.pixels().data());
    const auto size = static_cast<std::size_t>(pixels.width()) * pixels.height() * 4;
    // The release callback does nothing, since the Bitmap keeps its memory. The buffer is still
    // needed: sws_scale_frame allocates pixels of its own for a destination that has none, and the
    // result would miss the bitmap.
    frame->buf[0] = av_buffer_create(
        data, size, [](void*, std::uint8_t*) {}, nullptr, 0);
    if (!frame->buf[0]) {
        throw FormatError("Out of memory for a picture.");
    }
    frame->data[0] = data;
    // Bytes per row without padding: a picture 1280 wide has rows of 5120 bytes.
    frame->linesize[0] = pixels.width() * 4;
    frame->width = pixels.width();
    frame->height = pixels.height();
    frame->format = AV_PIX_FMT_RGBA;
    return frame;
}

}  // namespace

SwsContext& PictureConverter::scalerFor(const AVFrame& picture) {
    if (scaler_ && picture.width == width_ && picture.height == height_ &&
        picture.format == format_) {
        return *scaler_;
    }
    scaler_.reset(sws_alloc_context());
    SwsContext* s = scaler_.get();
    // The chain stops at the first failure, so a failed allocation never reaches the option calls.
    const bool set = s && av_opt_set_int(s, "srcw", picture.width, 0) >= 0 &&
                     av_opt_set_int(s, "srch", picture.height, 0) >= 0 &&
                     av_opt_set_int(s, "src_format", picture.format, 0) >= 0 &&
                     av_opt_set_int(s, "dstw", picture.width, 0) >= 0 &&
                     av_opt_set_int(s, "dsth", picture.height, 0) >= 0 &&
                     av_opt_set_int(s, "dst_format", AV_PIX_FMT_RGBA, 0) >= 0 &&
                     av_opt_set_int(s, "sws_flags", SWS_BILINEAR, 0) >= 0 &&
                     av_opt_set_int(s, "threads", kScalerThreads, 0) >= 0;
    if (!set || sws_init_context(s, nullptr, nullptr) < 0) {
        scaler_.reset();
        throw FormatError("The picture's pixel format cannot be converted.");
    }
    // Recorded only after success; a failure leaves scaler_ empty, which forces a rebuild on the
    // next call.
    width_ = picture.width;
    height_ = picture.height;
    format_ = picture.format;
    return *scaler_;
}

void PictureConverter::convert(const AVFrame& picture, Bitmap& into) {
    SwsContext& scaler = scalerFor(picture);
    if (into.width() != picture.width || into.height() != picture.height || into.empty()) {
        into = Bitmap(picture.width, picture.height);
    }
    // Made after any replacement of the bitmap, because it points straight at the pixels and must
    // not outlive them.
    const ffmpeg::Frame destination = destinationOver(into);
    if (sws_scale_frame(&scaler, destination.get(), &picture) < 0) {
        throw FormatError("The picture could not be converted.");
    }
}

}  // namespace engine
