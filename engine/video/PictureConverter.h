#pragma once

#include "engine/render/Bitmap.h"
#include "engine/video/FfmpegHandles.h"

namespace engine {

// Turns decoded pictures of any pixel format into RGBA pictures of the same size.
class PictureConverter {
public:
    // Reuses the pixels when they have the size already.
    void convert(const AVFrame& picture, Bitmap& into);

private:
    // A scaler for pictures like this one, kept while they stay alike.
    SwsContext& scalerFor(const AVFrame& picture);

    ffmpeg::Scaler scaler_;
    int width_ = 0;
    int height_ = 0;
    int format_ = -1;
};

}  // namespace engine
