/*
 * Ties a uniquely named folder's life to an object's.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace vesk::test {

TempDir::TempDir(const std::filesystem::path& parent) {
    std::string pattern = (parent / "vesk-test-XXXXXX").string();
    // Overwrites the six X's in place, leaving the real path in pattern.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    // A removal error thrown here would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace vesk::test
