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
    into.width = picture.width;
    into.height = picture.height;
    into.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height * 4);
    std::uint8_t* const planes[1] = {into.pixels.data()};
    const int strides[1] = {picture.width * 4};
    sws_scale(scaler_.get(), picture.data, picture.linesize, 0, picture.height, planes, strides);
}

}  // namespace engine
