/*
 * Parses typed text strictly, then fits the number to a spread's left page.
 */
#include "src/magazine/PageNumber.h"

#include <algorithm>
#include <charconv>

#include "engine/core/AsciiText.h"

namespace VeskUtils::Interface::VirtualRevista {

std::optional<long long> parsePageNumber(std::string_view text) {
    text = engine::trimWhitespace(text);
    // from_chars accepts a minus but no plus, so a plus is dropped first. "+-5" keeps its plus and
    // is refused.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

int normalisePageNumber(long long typed, int minPage, int maxPage) {
    const long long even = std::max(typed, 0LL) & ~1LL;
    // The upper bound is raised to minPage if it lies below, since clamp needs ordered bounds.
    return static_cast<int>(std::clamp(even, static_cast<long long>(minPage),
                                       static_cast<long long>(std::max(minPage, maxPage))));
}

}  // namespace VeskUtils::Interface::VirtualRevista
