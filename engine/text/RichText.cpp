/*
 * Separates link tags from the text in one pass from left to right. Bytes outside the tags are
 * copied to the plain text, and each link is recorded as offsets into that copy, not into the
 * tagged input. Links do not nest: a new opening tag ends the link before it, and a closing tag
 * with no link open is dropped.
 */
#include "engine/text/RichText.h"

#include <optional>

namespace engine {
namespace {

constexpr std::string_view kOpen = "<link=";
constexpr std::string_view kClose = "</link>";

// The identifier of an opening tag at the start of `rest` and the tag's length.
std::optional<std::pair<std::string, std::size_t>> openingTag(std::string_view rest) {
    if (!rest.starts_with(kOpen)) {
        return std::nullopt;
    }
    const std::size_t end = rest.find('>');
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view id = rest.substr(kOpen.size(), end - kOpen.size());
    // Quotes come off only as a matching pair; the size check keeps a lone quote from counting as
    // both ends.
    if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front()) {
        id = id.substr(1, id.size() - 2);
    }
    return std::make_pair(std::string(id), end + 1);
}

}  // namespace

RichText RichText::parse(std::string_view text) {
    RichText result;
    LinkSpan current;
    bool open = false;
    const auto closeOpen = [&] {
        if (open) {
            current.end = result.plain.size();
            result.links.push_back(current);
            open = false;
        }
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        if (auto tag = openingTag(rest)) {
            // Must come before current is overwritten, or the link still open would be lost.
            closeOpen();
            current = LinkSpan{std::move(tag->first), result.plain.size(), 0};
            open = true;
            i += tag->second;
        } else if (rest.starts_with(kClose)) {
            closeOpen();
            i += kClose.size();
        } else {
            result.plain += text[i++];
        }
    }
    closeOpen();
    return result;
}

}  // namespace engine
