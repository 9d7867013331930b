#include "engine/audio/NullAudioDevice.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Runtime.h"

namespace engine {

void NullAudioDevice::beginFrame(AudioMixer& mixer) {
    // Rounded from the running total, so no frame's remainder is lost or counted twice.
    elapsed_ += Runtime::current().time().deltaTime;
    const auto due = static_cast<std::int64_t>(std::llround(elapsed_ * kSampleRate));
    block_.assign(static_cast<std::size_t>(due - mixedFrames_) * 2, 0.0f);
    mixedFrames_ = due;
    mixer.render(block_, kSampleRate);
}

}  // namespace engine
