#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// No sound card: at the start of each frame it mixes exactly the frame's game time of sound and
// drops it, so playback advances with game time and is the same on every run. The device of the
// mixer unless a backend gives it another. The last block stays readable for tests.
class NullAudioDevice final : public AudioDevice {
public:
    static constexpr int kSampleRate = 48000;

    int sampleRate() const override { return kSampleRate; }
    bool realtime() const override { return false; }
    void start(AudioMixer&) override {}
    void stop() override {}
    void beginFrame(AudioMixer& mixer) override;

    // Interleaved stereo frames mixed at the start of this frame.
    const std::vector<float>& lastBlock() const noexcept { return block_; }

private:
    double elapsed_ = 0;
    std::int64_t mixedFrames_ = 0;
    std::vector<float> block_;
};

}  // namespace engine
