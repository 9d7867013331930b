#include "src/logging/Utf8Text.h"

#include <cstdint>

namespace VeskUtils::Common::Logging {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

struct LeadByte {
    int continuations;  // -1: the byte never starts a sequence
    // The range the first continuation byte must fall in (it rules out overlong forms, surrogates
    // and code points above U+10FFFF); later ones are 0x80-0xBF.
    std::uint8_t firstLow = 0x80;
    std::uint8_t firstHigh = 0xBF;
};

LeadByte lead(std::uint8_t byte) {
    if (byte < 0x80) {
        return {0};
    }
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {1};
    }
    if (byte == 0xE0) {
        return {2, 0xA0, 0xBF};
    }
    if (byte == 0xED) {
        return {2, 0x80, 0x9F};
    }
    if (byte >= 0xE1 && byte <= 0xEF) {
        return {2};
    }
    if (byte == 0xF0) {
        return {3, 0x90, 0xBF};
    }
    if (byte >= 0xF1 && byte <= 0xF3) {
        return {3};
    }
    if (byte == 0xF4) {
        return {3, 0x80, 0x8F};
    }
    return {-1};
}

}  // namespace

std::string replaceInvalidUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const LeadByte first = lead(static_cast<std::uint8_t>(bytes[i]));
        if (first.continuations < 0) {
            text += kReplacement;
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        for (int n = 0; n < first.continuations && end < bytes.size(); ++n, ++end) {
            const auto byte = static_cast<std::uint8_t>(bytes[end]);
            const std::uint8_t low = n == 0 ? first.firstLow : 0x80;
            const std::uint8_t high = n == 0 ? first.firstHigh : 0xBF;
            if (byte < low || byte > high) {
                break;
            }
        }
        if (end - i == static_cast<std::size_t>(first.continuations) + 1) {
            text += bytes.substr(i, end - i);
        } else {
            // The byte that broke the sequence starts the next one.
            text += kReplacement;
        }
        i = end;
    }
    return text;
}

}  // namespace VeskUtils::Common::Logging
