#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioVoice.h"

namespace engine {

class VideoDecoder;

// A video's sound as a voice of the mixer. Its clock, the time of the next sound frame to be
// heard, is the clock the picture follows. It borrows the player's decoder: the player takes it
// out of the mixer before the decoder goes. Changed and read with the mixer locked.
class VideoSoundTrack final : public AudioVoice {
public:
    // With `waitForSound` (a device that follows the frame loop) the mixer waits for the
    // decoder, so that no sound is skipped.
    VideoSoundTrack(VideoDecoder& decoder, int rate, bool waitForSound)
        : decoder_(decoder), rate_(rate), wait_(waitForSound) {}

    bool playing = false;
    float volume = 1;
    AudioMixerGroup group;

    double clock() const { return start_ + static_cast<double>(taken_) / rate_; }
    // Starts the clock again at a time, after a seek.
    void restart(double time) {
        start_ = time;
        taken_ = 0;
    }

    void mixInto(std::span<float> out, int rate) override;

private:
    VideoDecoder& decoder_;
    int rate_;
    bool wait_;
    double start_ = 0;
    std::int64_t taken_ = 0;
    std::vector<float> buffer_;
};

}  // namespace engine
