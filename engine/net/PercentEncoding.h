#pragma once

#include <string>
#include <string_view>

namespace engine {

// Every byte outside the unreserved URI characters (letters, digits, "-", ".", "_", "~") becomes
// "%" and two upper-case hex digits, as for a URI data component.
std::string percentEncode(std::string_view text);

}  // namespace engine
