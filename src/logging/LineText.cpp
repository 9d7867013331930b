#include "src/logging/LineText.h"

#include <algorithm>

namespace VeskUtils::Common::Logging {
namespace {

// Tags are upper-case words of the system's own; letters outside ASCII are kept as they are.
std::string upperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
    return text;
}

}  // namespace

std::string lineText(const TagArray& tags, const Message& message, TagCase tagCase) {
    std::string text = message.value_or("null");
    if (tags.empty()) {
        return text;
    }
    std::string line;
    for (const std::string& tag : tags) {
        line += '[';
        line += tagCase == TagCase::Upper ? upperCase(tag) : tag;
        line += ']';
    }
    return line + ' ' + text;
}

}  // namespace VeskUtils::Common::Logging
