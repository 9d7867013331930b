#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text with the ASCII white space (space, tab, line breaks, vertical tab, form feed) taken off
// both ends.
std::string_view trimWhitespace(std::string_view text);

// The text with its ASCII capitals made small; other bytes stay as they are.
std::string toLowerAscii(std::string_view text);

}  // namespace engine
