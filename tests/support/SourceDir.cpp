/*
 * Resolves the source folder on each call; only an unset variable, not an empty one, falls back.
 */
#include "tests/support/SourceDir.h"

#include <cstdlib>

namespace vesk::test {

std::filesystem::path sourceDir() {
    const char* set = std::getenv("VESK_SOURCE_DIR");
    return set ? set : VESK_BUILD_SOURCE_DIR;
}

}  // namespace vesk::test
