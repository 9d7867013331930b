#include "engine/crypto/Base64.h"

#include <array>

#include "engine/core/Errors.h"

namespace engine {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kNotBase64 = -1;

constexpr std::array<std::int8_t, 256> decodingTable() {
    std::array<std::int8_t, 256> table{};
    table.fill(kNotBase64);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

[[noreturn]] void fail() {
    throw FormatError(
        "The input is not a valid Base-64 string: it has a non-Base64 character, more than two "
        "padding characters, or a length that is not a multiple of four.");
}

}  // namespace

std::string base64Encode(ByteView bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (n > 1) {
            group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        }
        if (n > 2) {
            group |= bytes[i + 2];
        }
        for (std::size_t k = 0; k < 4; ++k) {
            text += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 0x3F] : '=';
        }
    }
    return text;
}

// Not OpenSSL's decoders: EVP_DecodeBlock reads "=" anywhere as zero bits (so "Z===", "Zg=v" and
// "Zg==Zm9v" decode) and refuses blanks between groups, and EVP_DecodeUpdate takes a "-" as the
// end of the data and drops whatever follows ("Zm9v-!!!" reads as "foo"). This reader refuses
// each of those.
Bytes base64Decode(std::string_view text) {
    static constexpr auto table = decodingTable();
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (!isBlank(c)) {
            compact += c;
        }
    }
    if (compact.size() % 4 != 0) {
        fail();
    }
    Bytes bytes;
    bytes.reserve(compact.size() / 4 * 3);
    for (std::size_t i = 0; i < compact.size(); i += 4) {
        const bool last = i + 4 == compact.size();
        // Padding may only end the text: "xx==" or "xxx=".
        std::size_t padding = 0;
        while (padding < 2 && compact[i + 3 - padding] == '=') {
            ++padding;
        }
        if (padding > 0 && !last) {
            fail();
        }
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4 - padding; ++k) {
            const std::int8_t value = table[static_cast<unsigned char>(compact[i + k])];
            if (value == kNotBase64) {
                fail();
            }
            group |= static_cast<std::uint32_t>(value) << (18 - 6 * k);
        }
        for (std::size_t k = 0; k < 3 - padding; ++k) {
            bytes.push_back(static_cast<std::uint8_t>(group >> (16 - 8 * k)));
        }
    }
    return bytes;
}

}  // namespace engine
