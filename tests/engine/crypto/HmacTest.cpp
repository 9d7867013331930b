/*
 * Checks hmacSha256 against published digests, compared as hex text. A table holds keys and
 * messages as raw bytes, built by two small helpers when the program starts, and one parameterized
 * test runs through it. Empty input has a test of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/Hex.h"
#include "engine/crypto/Hmac.h"

namespace engine {
namespace {

struct HmacCase {
    const char* name;
    Bytes key;
    Bytes message;
    const char* digest;
};

void PrintTo(const HmacCase& c, std::ostream* os) {
    *os << c.name;
}

// Parentheses matter here: they ask for count bytes of the given value, where braces could be read
// as a list of two bytes.
Bytes repeated(std::uint8_t value, std::size_t count) {
    return Bytes(count, value);
}
// The view's length leaves out the literal's closing zero, which would otherwise change the
// digest.
Bytes text(std::string_view t) {
    return Bytes(t.begin(), t.end());
}

// RFC 4231, test cases 1, 2, 3, 4 and 6.
const HmacCase kCases[] = {
    {"Rfc4231Case1", repeated(0x0b, 20), text("Hi There"),
     "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
    {"Rfc4231Case2", text("Jefe"), text("what do ya want for nothing?"),
     "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
    {"Rfc4231Case3", repeated(0xaa, 20), repeated(0xdd, 50),
     "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
    {"Rfc4231Case4", fromHex("0102030405060708090a0b0c0d0e0f10111213141516171819"),
     repeated(0xcd, 50), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
    {"Rfc4231Case6LongKey", repeated(0xaa, 131),
     text("Test Using Larger Than Block-Size Key - Hash Key First"),
     "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
};

class HmacKnownAnswer : public testing::TestWithParam<HmacCase> {};

TEST_P(HmacKnownAnswer, MatchesThePublishedDigest) {
    const HmacCase& c = GetParam();
    // The 131-byte key is longer than SHA-256's 64-byte block, so HMAC hashes it first; the
    // shorter keys are padded with zeros instead.
    EXPECT_EQ(toHex(hmacSha256(c.key, c.message)), c.digest);
}

INSTANTIATE_TEST_SUITE_P(Vectors, HmacKnownAnswer, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Hmac, EmptyKeyAndMessageHaveTheirKnownDigest) {
    // Both arguments have length zero, which must still give a full digest and not an error.
    EXPECT_EQ(toHex(hmacSha256({}, {})),
              "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

}  // namespace
}  // namespace engine
