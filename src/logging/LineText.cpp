#include "src/logging/LineText.h"

#include <cstring>

namespace VeskUtils::Common::Logging {
namespace {

// "[" tag "]" over the tag's size and two characters at `out`; returns the end.
char* writeTag(char* out, std::string_view tag, TagCase tagCase) {
    *out++ = '[';
    for (const char c : tag) {
        // Tags are upper-case words of the system's own; letters outside ASCII stay as they are.
        const bool lower = tagCase == TagCase::Upper && c >= 'a' && c <= 'z';
        *out++ = lower ? static_cast<char>(c - 'a' + 'A') : c;
    }
    *out++ = ']';
    return out;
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

void appendLineText(std::string& line, const LineTags& tags,
                    const std::optional<std::string_view>& message, TagCase tagCase) {
    const std::string_view text = message ? *message : "null";
    if (tags.empty()) {
        line += text;
        return;
    }
    std::size_t size = text.size() + 1;
    if (tags.first) {
        size += tags.first->size() + 2;
    }
    for (const std::string& tag : tags.rest) {
        size += tag.size() + 2;
    }
    const std::size_t start = line.size();
    line.resize(start + size);
    char* out = line.data() + start;
    if (tags.first) {
        out = writeTag(out, *tags.first, tagCase);
    }
    for (const std::string& tag : tags.rest) {
        out = writeTag(out, tag, tagCase);
    }
    *out++ = ' ';
    std::memcpy(out, text.data(), text.size());
}

std::string lineText(const TagArray& tags, const Message& message, TagCase tagCase) {
    std::string line;
    appendLineText(line, {std::nullopt, tags}, textOf(message), tagCase);
    return line;
}

}  // namespace VeskUtils::Common::Logging
