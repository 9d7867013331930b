#include "src/logging/LineText.h"

#include <string_view>

namespace VeskUtils::Common::Logging {
std::string lineText(const TagArray& tags, const Message& message, TagCase tagCase) {
    const std::string_view text = message ? std::string_view(*message) : "null";
    if (tags.empty()) {
        return std::string(text);
    }
    std::size_t size = text.size() + 1;
    for (const std::string& tag : tags) {
        size += tag.size() + 2;
    }
    std::string line;
    line.reserve(size);
    for (const std::string& tag : tags) {
        line += '[';
        const std::size_t start = line.size();
        line += tag;
        // Tags are upper-case words of the system's own; letters outside ASCII stay as they are.
        if (tagCase == TagCase::Upper) {
            for (std::size_t i = start; i < line.size(); ++i) {
                if (line[i] >= 'a' && line[i] <= 'z') {
                    line[i] = static_cast<char>(line[i] - 'a' + 'A');
                }
            }
        }
        line += ']';
    }
    line += ' ';
    line += text;
    return line;
}

}  // namespace VeskUtils::Common::Logging
