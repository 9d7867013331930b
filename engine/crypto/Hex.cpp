/*
 * Converts bytes to hexadecimal text and back, high nibble first in both directions, so fromHex
 * undoes toHex.
 */
#include "engine/crypto/Hex.h"

#include "engine/core/Errors.h"

namespace engine {
namespace {

int digitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    throw FormatError("The input is not hexadecimal text.");
}

}  // namespace

std::string toHex(ByteView bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        text += kDigits[b >> 4];
        text += kDigits[b & 0x0F];
    }
    return text;
}

Bytes fromHex(std::string_view text) {
    if (text.size() % 2 != 0) {
        throw FormatError("The input is not hexadecimal text.");
    }
    Bytes bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        // "a7" gives 10 << 4 | 7 = 167. The even length checked above keeps i + 1 in range, and a
        // bad digit throws from digitValue, so the caller never gets a partial result.
        bytes.push_back(
            static_cast<std::uint8_t>(digitValue(text[i]) << 4 | digitValue(text[i + 1])));
    }
    return bytes;
}

}  // namespace engine
