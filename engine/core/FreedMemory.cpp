#include "engine/core/FreedMemory.h"

#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

#if defined(__GLIBC__)
// Blocks from this size up are mapped on their own. glibc would raise the limit on its own after
// the first large block is freed, and keep every later one in its heap.
constexpr int kOwnMappingFrom = 256 * 1024;
constexpr int kMostArenas = 2;
#endif

}  // namespace

void returnFreedMemory() {
#if defined(__GLIBC__)
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
        mallopt(M_ARENA_MAX, kMostArenas);
    });
    malloc_trim(0);
#endif
}

}  // namespace engine
