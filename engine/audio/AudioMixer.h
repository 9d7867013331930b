#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/FrameSystem.h"

namespace engine {

// Mixes every voice into the device's stereo stream and keeps the named mixer groups. One per
// runtime: Runtime::current().system<AudioMixer>(). It starts on the null device; a backend with
// a sound card hands it its own.
class AudioMixer final : public FrameSystem {
public:
    AudioMixer();
    ~AudioMixer() override;

    void setDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& device() const noexcept { return *device_; }
    int sampleRate() const { return device_->sampleRate(); }
    bool realtime() const { return device_->realtime(); }

    // The group of that name, made at volume 1 on first use.
    AudioMixerGroup group(const std::string& name);

    // A voice is mixed from add until remove; remove returns once the device no longer uses it.
    // Neither may be called while holding lock().
    void add(AudioVoice& voice);
    void remove(AudioVoice& voice);
    // Held while a voice's state changes, so that the device never mixes it half-changed.
    std::unique_lock<std::mutex> lock() const { return std::unique_lock(mutex_); }

    // Fills out (interleaved stereo at `rate`) with the next frames of every voice; for devices.
    void render(std::span<float> out, int rate);

    void beginFrame() override { device_->beginFrame(*this); }

private:
    mutable std::mutex mutex_;
    std::vector<AudioVoice*> voices_;
    std::map<std::string, AudioMixerGroup, std::less<>> groups_;
    std::unique_ptr<AudioDevice> device_;
};

}  // namespace engine
