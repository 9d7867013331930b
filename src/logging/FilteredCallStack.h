#pragma once

#include <string>
#include <string_view>

#include "engine/core/CallStack.h"

namespace VeskUtils::Common::Logging {

// The text of a stack for a log record, without the frames of the logging system and of the
// capture of the stack. Valid for the rest of the run, or, for a stack beyond the bound of those
// kept, on this thread until its next call.
const std::string& filteredCallStack(const engine::CallStackFrames& frames);

// The calling thread's stack for a log record, filtered as above. Inlined, so that it adds no
// frame for the walk to step over.
[[gnu::always_inline]] inline const std::string& currentFilteredCallStack() {
    return filteredCallStack(engine::currentCallStackFrames());
}

// A stack as text, one frame a line, with line breaks made "\n", leading blanks and empty lines
// removed, and the frames of the logging system and of the stack capture dropped.
std::string filterCallStack(std::string_view stack);

// Whether a frame line names a function of the logging system or of the stack capture, or is a
// standard-library frame that calls into the logging system (the invoker of one of its lambdas).
bool isLoggingFrame(std::string_view frame);

}  // namespace VeskUtils::Common::Logging
