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
    ffmpeg::Scaler scaler_;
};

}  // namespace engine
