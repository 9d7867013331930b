#pragma once

#include <filesystem>
#include <vector>

namespace engine {

struct DecodedAudio {
    int frequency = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved, -1..1
};

// Decodes a whole WAV or Ogg Vorbis file, told apart by their first bytes. Throws IOError when
// the file cannot be read and FormatError when it is neither or is damaged.
DecodedAudio readAudioFile(const std::filesystem::path& file);

}  // namespace engine
