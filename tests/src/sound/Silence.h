#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace VeskUtils::Sound::test {

// A silent clip of the given length at 1 kHz mono.
inline engine::AudioClip silence(const std::string& name, float seconds) {
    return engine::AudioClip::fromSamples(
        name, 1000, 1, std::vector<float>(static_cast<std::size_t>(seconds * 1000)));
}

}  // namespace VeskUtils::Sound::test
