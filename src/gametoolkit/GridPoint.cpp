/*
 * Turns grid points into text and back; the raw form survives the round trip, while parseRaw
 * refuses the bracketed one.
 */
#include "src/gametoolkit/GridPoint.h"

#include <charconv>

#include "engine/core/AsciiText.h"
#include "engine/core/Errors.h"

namespace VeskUtils::GameUtil {

namespace {

int parseCoordinate(std::string_view text, std::string_view raw) {
    text = engine::trimWhitespace(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one int: "4x" stops before the end, and a number too large for int
    // sets error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw engine::FormatError("'" + std::string(raw) + "' is not a grid point (x,y)");
    }
    return value;
}

}  // namespace

std::string GridPoint::ToString(bool raw) const {
    const std::string pair = std::to_string(x) + "," + std::to_string(y);
    return raw ? pair : "(" + pair + ")";
}

GridPoint GridPoint::parseRaw(std::string_view raw) {
    const auto comma = raw.find(',');
    if (comma == std::string_view::npos) {
        throw engine::FormatError("'" + std::string(raw) + "' is not a grid point (x,y)");
    }
    // Split at the first comma only, so "1,2,3" fails on "2,3", while " 1, 2" reads as (1,2).
    return {parseCoordinate(raw.substr(0, comma), raw),
            parseCoordinate(raw.substr(comma + 1), raw)};
}

}  // namespace VeskUtils::GameUtil
