/*
 * Reads, writes and orders dotted version numbers. parse() refuses malformed text with an empty
 * result, so the comparison can rely on two to four non-negative parts, and ToString() joins the
 * parts again with dots.
 */
#include "src/net/Version.h"

#include <charconv>

namespace VeskUtils::Net {

std::optional<Version> Version::parse(std::string_view text) {
    std::vector<int> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part =
            text.substr(start, dot == std::string_view::npos ? text.npos : dot - start);
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first foreign character and accepts a minus sign, so "2a" is
        // caught by the end check and "-3" by the sign check. A number too large for int comes
        // back as an error.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0) {
            return std::nullopt;
        }
        parts.push_back(value);
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4) {
        return std::nullopt;
    }
    return Version(std::move(parts));
}

std::string Version::ToString() const {
    std::string text;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        text += (i ? "." : "") + std::to_string(parts_[i]);
    }
    return text;
}

std::strong_ordering Version::operator<=>(const Version& other) const {
    for (std::size_t i = 0; i < 4; ++i) {
        // -1 sorts below any real part: 1.2 against 1.2.0 ties twice, then compares -1 with 0 and
        // is less.
        const int mine = i < parts_.size() ? parts_[i] : -1;
        const int theirs = i < other.parts_.size() ? other.parts_[i] : -1;
        if (mine != theirs) {
            return mine <=> theirs;
        }
    }
    return std::strong_ordering::equal;
}

}  // namespace VeskUtils::Net
