#pragma once

#include <filesystem>

namespace vesk::test {

// The repository's folder, where content/ and tests/data/ are: VESK_SOURCE_DIR as CTest sets it,
// otherwise the folder this build was made from, so that a test program started by hand finds
// the same files.
std::filesystem::path sourceDir();

}  // namespace vesk::test
