#pragma once

#include "engine/video/FfmpegHandles.h"
#include "engine/video/VideoFrame.h"

namespace engine {

// Turns decoded pictures of any pixel format into RGBA frames of the same size.
class PictureConverter {
public:
    // Reuses the frame's picture when it has the size already.
    void convert(const AVFrame& picture, VideoFrame& into);

private:
    // A scaler for pictures like this one, kept while they stay alike.
    SwsContext& scalerFor(const AVFrame& picture);

    ffmpeg::Scaler scaler_;
    int width_ = 0;
    int height_ = 0;
    int format_ = -1;
};

}  // namespace engine
