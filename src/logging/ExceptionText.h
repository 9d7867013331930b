#pragma once

#include <exception>
#include <string>

namespace VeskUtils::Common::Logging {

// An exception's full text for a log record: its type and its message ("engine::IOError: disk
// full"). An exception of no standard type reads "unknown exception".
std::string exceptionFullText(const std::exception_ptr& exception);

}  // namespace VeskUtils::Common::Logging
