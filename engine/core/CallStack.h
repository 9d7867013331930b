#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace engine {

// Return addresses of a thread's frames, innermost first: cheap to take, named only when needed.
// Only the first `count` addresses are set: the others are left as they were, as clearing them
// would cost more than taking a short stack.
struct CallStackFrames {
    static constexpr std::size_t kMost = 64;
    std::array<void*, kMost> addresses;
    std::size_t count = 0;

    bool operator==(const CallStackFrames& other) const noexcept;
};

// The calling thread's frames, from the caller of this function outward.
CallStackFrames currentCallStackFrames();

// Frames as text, one frame a line ("function (module)"), each line ending in a line break,
// from the frame `first` on.
std::string describeCallStack(const CallStackFrames& frames, std::size_t first = 0);

// The calling thread's stack as text, innermost first, as describeCallStack writes it.
// skipFrames drops that many innermost frames beyond this function's own.
std::string currentCallStack(int skipFrames = 0);

}  // namespace engine
