#pragma once

#include <string>
#include <string_view>

namespace VeskUtils::Common::Logging {

// The calling thread's stack for a log record, without the frames of the logging system and of
// the capture of the stack. Valid on this thread until its next call.
const std::string& currentFilteredCallStack();

// A stack as text, one frame a line, with line breaks made "\n", leading blanks and empty lines
// removed, and the frames of the logging system and of the stack capture dropped.
std::string filterCallStack(std::string_view stack);

// Whether a frame line names a function of the logging system or of the stack capture, or is a
// standard-library frame that calls into the logging system (the invoker of one of its lambdas).
bool isLoggingFrame(std::string_view frame);

}  // namespace VeskUtils::Common::Logging
