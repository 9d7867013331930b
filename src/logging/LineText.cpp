/*
 * Builds a line's text in two passes: lineTextSize counts the characters, then writeLineText fills
 * a buffer the caller has made that large. The writer checks no bounds, so both functions must
 * account for the same brackets, blank and message; a change to the format has to be made in both.
 * lineText pairs them for callers who want a string.
 */
#include "src/logging/LineText.h"

#include <array>
#include <cstring>

namespace VeskUtils::Common::Logging {
namespace {

// Tags are upper-case words of the system's own; letters outside ASCII stay as they are.
constexpr std::array<char, 256> kUpper = [] {
    // Filled at compile time and indexed by byte value, so upper-casing does not depend on the
    // locale.
    std::array<char, 256> upper{};
    for (int c = 0; c < 256; ++c) {
        upper[c] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    return upper;
}();

// "[" tag "]" over the tag's size and two characters at `out`; returns the end.
char* writeTag(char* out, std::string_view tag, TagCase tagCase) {
    *out++ = '[';
    if (tagCase == TagCase::Upper) {
        // Each byte maps to one byte, so the counted size holds for both tag cases. The unsigned
        // cast keeps bytes above 127 from becoming negative indexes where char is signed.
        for (const char c : tag) {
            *out++ = kUpper[static_cast<unsigned char>(c)];
        }
    } else {
        std::memcpy(out, tag.data(), tag.size());
        out += tag.size();
    }
    *out++ = ']';
    return out;
}

std::string_view textOrNull(const std::optional<std::string_view>& message) {
    return message ? *message : "null";
}

}  // namespace

TagArray LineTags::array() const {
    TagArray tags;
    tags.reserve(rest.size() + (first ? 1 : 0));
    if (first) {
        tags.emplace_back(*first);
    }
    tags.insert(tags.end(), rest.begin(), rest.end());
    return tags;
}

std::size_t lineTextSize(const LineTags& tags, const std::optional<std::string_view>& message) {
    std::size_t size = textOrNull(message).size();
    if (tags.empty()) {
        return size;
    }
    // The blank between tags and message. Tags "net" and "io" with message "ok" give 2 + 1 + 5 + 4
    // = 12, the length of "[net][io] ok".
    size += 1;
    if (tags.first) {
        size += tags.first->size() + 2;
    }
    for (const std::string& tag : tags.rest) {
        size += tag.size() + 2;
    }
    return size;
}

char* writeLineText(char* out, const LineTags& tags, const std::optional<std::string_view>& message,
                    TagCase tagCase) {
    const std::string_view text = textOrNull(message);
    if (!tags.empty()) {
        if (tags.first) {
            out = writeTag(out, *tags.first, tagCase);
        }
        for (const std::string& tag : tags.rest) {
            out = writeTag(out, tag, tagCase);
        }
        *out++ = ' ';
    }
    // No terminating null is written; the returned end is what marks the length.
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

std::string lineText(const TagArray& tags, const Message& message, TagCase tagCase) {
    const LineTags lineTags{std::nullopt, tags};
    const std::optional<std::string_view> text = textOf(message);
    std::string line(lineTextSize(lineTags, text), '\0');
    writeLineText(line.data(), lineTags, text, tagCase);
    return line;
}

}  // namespace VeskUtils::Common::Logging
