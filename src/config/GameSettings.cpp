/*
 * Holds the selected game and intro as shared static strings and extracts the number pair from an
 * intro name. Parsing walks the text once, with a position handed from one number to the next.
 */
#include "src/config/GameSettings.h"

#include <cctype>
#include <charconv>

#include "engine/core/Errors.h"

namespace VeskUtils::Interface {

std::string GameSettings::Intro = "c1i1";
std::string GameSettings::Game = "cap1game1";

namespace {

bool isDigit(char c) {
    // isdigit is undefined for negative values, which a plain char can hold.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The next run of digits at or after `from`, which moves past it.
bool nextNumber(std::string_view text, std::size_t& from, int& value) {
    // Everything but digits is skipped, a minus sign included, so results are not negative.
    while (from < text.size() && !isDigit(text[from])) {
        ++from;
    }
    const std::size_t start = from;
    while (from < text.size() && isDigit(text[from])) {
        ++from;
    }
    if (start == from) {
        return false;
    }
    const auto result = std::from_chars(text.data() + start, text.data() + from, value);
    return result.ec == std::errc();
}

}  // namespace

std::pair<int, int> GameSettings::ParseIntro() {
    return GetIntsFromString(Intro);
}

std::pair<int, int> GameSettings::GetIntsFromString(std::string_view text) {
    std::size_t position = 0;
    std::pair<int, int> numbers;
    // The left call runs first: in "c12i3" it reads 12 and stops at "i", where the second call
    // continues to 3.
    if (!nextNumber(text, position, numbers.first) || !nextNumber(text, position, numbers.second)) {
        throw engine::FormatError("Expected two numbers in '" + std::string(text) + "'.");
    }
    return numbers;
}

}  // namespace VeskUtils::Interface
