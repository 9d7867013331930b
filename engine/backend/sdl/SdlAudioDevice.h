#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/sdl/SdlAudioSystem.h"

namespace engine {

// The system's sound output through SDL: its own thread pulls stereo float frames from the mixer.
class SdlAudioDevice final : public AudioDevice {
public:
    // The default output; nothing, with a warning, when there is none. The audio system outlives
    // the device.
    static std::unique_ptr<SdlAudioDevice> open(const SdlAudioSystem& audio);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int sampleRate() const override { return sampleRate_; }
    bool realtime() const override { return true; }
    void start(AudioMixer& mixer) override;
    void stop() override;

private:
    SdlAudioDevice() = default;
    static void pull(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t id_ = 0;
    int sampleRate_ = 0;
    AudioMixer* mixer_ = nullptr;  // set and cleared with the device locked
};

}  // namespace engine
