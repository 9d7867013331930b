#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Every byte outside the unreserved URI characters (letters, digits, "-", ".", "_", "~") becomes
// "%" and two upper-case hex digits, as for a URI data component.
std::string percentEncode(std::string_view text);

// The file:// address of a local file (made absolute), each path part percent-encoded, so that
// blanks, "#" or "?" in a file name survive.
std::string fileUrl(const std::filesystem::path& file);

}  // namespace engine
