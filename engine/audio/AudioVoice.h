#pragma once

#include <span>

namespace engine {

// Something the mixer takes sound from: a playing source, a video's sound track. Called on the
// device's thread with the mixer locked.
class AudioVoice {
public:
    virtual ~AudioVoice() = default;
    // Adds the voice's next out.size() / 2 frames of stereo sound at `rate` into out.
    virtual void mixInto(std::span<float> out, int rate) = 0;
};

}  // namespace engine
