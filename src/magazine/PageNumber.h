#pragma once

#include <optional>
#include <string_view>

namespace VeskUtils::Interface::VirtualRevista {

// A typed page number: digits with an optional sign and surrounding blanks, nothing else
// ("12abc" is no number). Numbers beyond 64 bits are no number either.
std::optional<long long> parsePageNumber(std::string_view text);

// The left page of a spread for a typed number: negative counts as 0, the lowest bit is cleared,
// then the number is held to [minPage, maxPage].
int normalisePageNumber(long long typed, int minPage, int maxPage);

}  // namespace VeskUtils::Interface::VirtualRevista
