/*
 * Adds the decoder's stereo frames to the mix and counts them for the clock; while not playing it
 * takes none, so the clock stands still.
 */
#include "engine/video/VideoSoundTrack.h"

#include "engine/video/VideoDecoder.h"

namespace engine {

void VideoSoundTrack::mixInto(std::span<float> out, int) {
    if (!playing) {
        return;
    }
    buffer_.resize(out.size());
    const std::size_t frames = decoder_.takeSound(buffer_, wait_);
    taken_ += static_cast<std::int64_t>(frames);
    const float gain = volume * group.gain();
    for (std::size_t i = 0; i < frames * 2; ++i) {
        out[i] += gain * buffer_[i];
    }
}

}  // namespace engine
