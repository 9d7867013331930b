#include "engine/video/PictureConverter.h"

#include "engine/core/Errors.h"

namespace engine {

void PictureConverter::convert(const AVFrame& picture, VideoFrame& into) {
    // The cached context is kept while the input stays the same and replaced when it changes.
    scaler_.reset(sws_getCachedContext(scaler_.release(), picture.width, picture.height,
                                       static_cast<AVPixelFormat>(picture.format), picture.width,
                                       picture.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr,
                                       nullptr, nullptr));
    if (!scaler_) {
        throw FormatError("The picture's pixel format cannot be converted.");
    }
    if (into.picture.width() != picture.width || into.picture.height() != picture.height ||
        into.picture.empty()) {
        into.picture = Bitmap(picture.width, picture.height);
    }
    static_assert(sizeof(Color32) == 4);
    std::uint8_t* const planes[1] = {reinterpret_cast<std::uint8_t*>(into.picture.pixels().data())};
    const int strides[1] = {picture.width * 4};
    sws_scale(scaler_.get(), picture.data, picture.linesize, 0, picture.height, planes, strides);
}

}  // namespace engine
