#include "engine/core/CallStack.h"

#define UNW_LOCAL_ONLY
#include <libunwind.h>

#include <algorithm>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "engine/core/FrameNamer.h"

namespace engine {
namespace {

// Naming a frame costs far more than walking the stack, and the same return addresses come back
// over and over (a logger takes a stack for every record): each address is named once.
const std::string& frameName(void* address) {
    static std::shared_mutex mutex;
    static std::unordered_map<void*, std::string> names;
    static FrameNamer namer;
    {
        std::shared_lock lock(mutex);
        if (const auto found = names.find(address); found != names.end()) {
            return found->second;
        }
    }
    std::string name = namer.describe(address);
    std::unique_lock lock(mutex);
    return names.try_emplace(address, std::move(name)).first->second;
}

}  // namespace

bool CallStackFrames::operator==(const CallStackFrames& other) const noexcept {
    return count == other.count &&
           std::equal(addresses.begin(), addresses.begin() + static_cast<std::ptrdiff_t>(count),
                      other.addresses.begin());
}

namespace {

// libunwind sets itself up on its first walk, unguarded, and threads that make their first walks
// at once race on that set-up. The first walk is made here, once, in a static's initialiser,
// which orders it before every walk of every thread.
void setUpUnwinder() {
    static const bool ready = [] {
        unw_context_t context;
        unw_cursor_t cursor;
        return unw_getcontext(&context) == 0 && unw_init_local(&cursor, &context) == 0;
    }();
    static_cast<void>(ready);
}

// The frames from the function this is inlined into outward, that function's own first, at most
// kMost in all. libunwind rather than glibc's backtrace: it keeps what it learnt of each return
// address, where backtrace searches every loaded library's unwind tables for every frame.
#if defined(__SANITIZE_THREAD__)
// libunwind's fast walk keeps a cache per thread whose clean-up at thread exit the thread
// sanitizer cannot follow: checked builds step from frame to frame instead (same frames).
[[gnu::always_inline]] inline CallStackFrames framesHere() {
    setUpUnwinder();
    CallStackFrames frames;
    unw_context_t context;
    unw_cursor_t cursor;
    if (unw_getcontext(&context) != 0 || unw_init_local(&cursor, &context) != 0) {
        return frames;
    }
    do {
        unw_word_t ip = 0;
        unw_get_reg(&cursor, UNW_REG_IP, &ip);
        frames.addresses[frames.count++] = reinterpret_cast<void*>(ip);
    } while (frames.count < CallStackFrames::kMost && unw_step(&cursor) > 0);
    return frames;
}
#else
[[gnu::always_inline]] inline CallStackFrames framesHere() {
    setUpUnwinder();
    CallStackFrames frames;
    const int count =
        unw_backtrace(frames.addresses.data(), static_cast<int>(CallStackFrames::kMost));
    frames.count = static_cast<std::size_t>(std::max(count, 0));
    return frames;
}
#endif

}  // namespace

[[gnu::noinline]] CallStackFrames currentCallStackFrames() {
    CallStackFrames frames = framesHere();
    if (frames.count > 0) {
        std::copy(frames.addresses.begin() + 1,
                  frames.addresses.begin() + static_cast<std::ptrdiff_t>(frames.count),
                  frames.addresses.begin());
        --frames.count;
    }
    return frames;
}

std::string describeCallStack(const CallStackFrames& frames, std::size_t first) {
    std::string text;
    for (std::size_t i = first; i < frames.count; ++i) {
        text += frameName(frames.addresses[i]);
        text += '\n';
    }
    return text;
}

[[gnu::noinline]] std::string currentCallStack(int skipFrames) {
    const CallStackFrames frames = framesHere();
    // The first frame is this function's own.
    return describeCallStack(frames, 1 + static_cast<std::size_t>(std::max(skipFrames, 0)));
}

}  // namespace engine
