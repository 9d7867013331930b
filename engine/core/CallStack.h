#pragma once

#include <string>

namespace engine {

// The calling thread's stack as text, one frame a line ("function (module)"), innermost first.
// skipFrames drops that many innermost frames beyond this function's own.
std::string currentCallStack(int skipFrames = 0);

}  // namespace engine
