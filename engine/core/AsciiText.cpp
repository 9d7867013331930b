/*
 * Trims and lowercases text; trimming copies nothing and returns a view into the caller's
 * characters, which must outlive it.
 */
#include "engine/core/AsciiText.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::string_view trimWhitespace(std::string_view text) {
    constexpr std::string_view kWhitespace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kWhitespace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kWhitespace) - first + 1);
}

std::string toLowerAscii(std::string_view text) {
    std::string lower(text);
    // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace engine
