#include <cstdlib>

#include "tests/support/TempDir.h"

namespace {

// Every test program gets a data home of its own, made before its tests and removed after them, so
// that programs running side by side never share log or save files, nor touch the user's.
struct OwnDataHome {
    vesk::test::TempDir folder;
    OwnDataHome() { ::setenv("XDG_DATA_HOME", folder.path().c_str(), 1); }
};

const OwnDataHome ownDataHome;

}  // namespace
