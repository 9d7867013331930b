#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace vesk::test {

// The sound files of tests/data/audio, made by tools/make_test_media.sh.
inline std::filesystem::path audioData(const std::string& file) {
    const char* root = std::getenv("VESK_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "tests" / "data" / "audio" / file;
}

}  // namespace vesk::test
