#pragma once

#include <filesystem>
#include <string>

#include "tests/support/SourceDir.h"

namespace vesk::test {

// The sound files of tests/data/audio, made by tools/make_test_media.sh.
inline std::filesystem::path audioData(const std::string& file) {
    return vesk::test::sourceDir() / "tests" / "data" / "audio" / file;
}

}  // namespace vesk::test
