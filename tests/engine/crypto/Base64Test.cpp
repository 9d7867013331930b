#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "engine/crypto/Base64.h"

namespace engine {
namespace {

struct Base64Case {
    std::string plain;
    std::string encoded;
};

void PrintTo(const Base64Case& c, std::ostream* os) {
    *os << '"' << c.encoded << '"';
}

// RFC 4648, section 10, plus bytes that use the last two letters of the alphabet.
const Base64Case kCases[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {std::string("\xfb\xff\xbf", 3), "+/+/"},
};

class Base64KnownAnswer : public testing::TestWithParam<Base64Case> {};

TEST_P(Base64KnownAnswer, EncodesAndDecodes) {
    const Base64Case& c = GetParam();
    EXPECT_EQ(base64Encode(asBytes(c.plain)), c.encoded);
    EXPECT_EQ(asText(base64Decode(c.encoded)), c.plain);
}

INSTANTIATE_TEST_SUITE_P(Vectors, Base64KnownAnswer, testing::ValuesIn(kCases));

TEST(Base64, SkipsLineBreaksAndBlanks) {
    EXPECT_EQ(asText(base64Decode(" Zm9v\r\nYmFy\n")), "foobar");
}

class Base64Rejects : public testing::TestWithParam<const char*> {};

TEST_P(Base64Rejects, BadInputWithAFormatError) {
    EXPECT_THROW(base64Decode(GetParam()), FormatError);
}

INSTANTIATE_TEST_SUITE_P(BadInput, Base64Rejects,
                         testing::Values("Zg=",       // not a multiple of four
                                         "Zm9vY",     // not a multiple of four
                                         "Z===",      // three padding characters
                                         "====",      // nothing but padding
                                         "Zg==Zm9v",  // padding before the end
                                         "Zg=v",      // padding inside a group
                                         "Zm9v!mFy",  // foreign character
                                         "Zm9-YmFy",  // URL-safe alphabet is not this one
                                         "Zm9v-!!!"   // nothing after the data is ignored
                                         ));

}  // namespace
}  // namespace engine
