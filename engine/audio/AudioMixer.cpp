/*
 * Sums the registered voices into the block a device asks for, and hands out mixer groups by name.
 * One mutex guards the voice list and is held for the whole mix, so remove() waits for a running
 * mix to end and the caller may then destroy the voice.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Errors.h"

namespace engine {

AudioMixer::AudioMixer() : device_(std::make_unique<NullAudioDevice>()) {}

AudioMixer::~AudioMixer() {
    device_->stop();
}

void AudioMixer::setDevice(std::unique_ptr<AudioDevice> device) {
    if (!device) {
        throw ArgumentNullError("device");
    }
    // The old device must stop pulling before it is destroyed and before the new one starts.
    device_->stop();
    device_ = std::move(device);
    device_->start(*this);
}

AudioMixerGroup AudioMixer::group(const std::string& name) {
    if (name.empty()) {
        throw ArgumentError("A mixer group needs a name.");
    }
    auto it = groups_.find(name);
    if (it == groups_.end()) {
        it = groups_.emplace(name, AudioMixerGroup(std::make_shared<AudioMixerGroup::State>(name)))
                 .first;
    }
    return it->second;
}

void AudioMixer::add(AudioVoice& voice) {
    std::lock_guard hold(mutex_);
    if (std::find(voices_.begin(), voices_.end(), &voice) == voices_.end()) {
        voices_.push_back(&voice);
    }
}

void AudioMixer::remove(AudioVoice& voice) {
    std::lock_guard hold(mutex_);
    std::erase(voices_, &voice);
}

void AudioMixer::render(std::span<float> out, int rate) {
    std::fill(out.begin(), out.end(), 0.0f);
    std::lock_guard hold(mutex_);
    for (AudioVoice* voice : voices_) {
        voice->mixInto(out, rate);
    }
    // Clamped after summing: two voices at 0.8 make 1.6, which goes out as 1.
    for (float& sample : out) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
}

}  // namespace engine
