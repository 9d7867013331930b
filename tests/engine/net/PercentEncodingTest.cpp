/*
 * Checks percentEncode with written-out cases and then with every byte value against a rule
 * rebuilt in the test, and checks that fileUrl encodes a path without losing its separators.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/net/PercentEncoding.h"

namespace engine {
namespace {

TEST(PercentEncoding, KeepsOnlyTheUnreservedCharacters) {
    // A space becomes %20, not a plus, and a multi-byte character is encoded byte by byte.
    const std::pair<const char*, const char*> cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"a+b/c=", "a%2Bb%2Fc%3D"},
        {"x y&z?#%", "x%20y%26z%3F%23%25"},
        {"\xC8\x99", "%C8%99"},
        {"", ""},
    };
    for (const auto& [text, encoded] : cases) {
        EXPECT_EQ(percentEncode(text), encoded) << text;
    }
}

TEST(PercentEncoding, EveryOtherByteBecomesPercentAndTwoUpperCaseHexDigits) {
    const std::string unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (int byte = 0; byte < 256; ++byte) {
        // The length constructor keeps byte 0, which would end a C string. Byte 0x2F, for example,
        // must give "a%2Fb": digit 2 from the high half, F from the low.
        const std::string text = "a" + std::string(1, static_cast<char>(byte)) + "b";
        const bool kept = unreserved.find(static_cast<char>(byte)) != std::string::npos;
        const std::string expected =
            kept ? text : std::string{'a', '%', kDigits[byte >> 4], kDigits[byte & 0x0F], 'b'};
        EXPECT_EQ(percentEncode(text), expected) << "byte " << byte;
    }
}

TEST(PercentEncoding, FileUrlsEncodeEachPartButKeepTheSlashes) {
    EXPECT_EQ(fileUrl("/data/Streaming Assets/a#1.mp4"),
              "file:///data/Streaming%20Assets/a%231.mp4");
}

}  // namespace
}  // namespace engine
