#pragma once

#include <vector>

#include "engine/video/FfmpegHandles.h"

namespace engine {

// Turns decoded sound of any layout, format and rate into interleaved stereo float at the mixer's
// rate.
class SoundConverter {
public:
    explicit SoundConverter(int rate) : rate_(rate) {}

    // Appends the converted frames to out.
    void convert(const AVFrame& sound, std::vector<float>& out);
    // Forgets what the resampler holds back, after a seek.
    void reset() { resampler_.reset(); }

private:
    void configure(const AVFrame& sound);

    int rate_;
    ffmpeg::Resampler resampler_;
};

}  // namespace engine
