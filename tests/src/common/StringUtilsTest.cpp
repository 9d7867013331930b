/*
 * Checks the text helpers: wrapping, Base64, resolutions, integer detection, accent removal,
 * line-feed detection and file-name cleaning. The functions are static and take their whole input
 * as arguments, so the tests need no fixture and can run in any order. Most tests walk a table of
 * inputs and expected results, with SCOPED_TRACE naming the entry that failed. Texts are UTF-8,
 * which matters wherever bytes and characters are counted differently.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "src/common/StringUtils.h"

namespace {

using VeskUtils::Common::Resolution;
using VeskUtils::Common::StringUtils;
using Lines = std::vector<std::string>;

// One call of WordWrap with the lines it must return; lineFeed is the separator that splits the
// input and does not appear in the result.
struct WrapCase {
    const char* input;
    int nrChar;
    const char* lineFeed;
    Lines expected;
};

// "ab cd ef" with limit 5 keeps "ab cd", which is exactly 5 characters, and moves "ef" down
// because adding it would make 8. The space at a break is dropped, while the double space in "a
// b" stays. A word longer than the limit is not cut: "abcdef" gets a line of its own. Two line
// feeds in a row give an empty line between them.
TEST(StringUtils, WordWrapBreaksAtTheLimitAndAtEveryLineFeed) {
    const WrapCase cases[] = {
        {"ab cd ef", 5, "\n", {"ab cd", "ef"}},
        {"ab\ncd", 40, "\n", {"ab", "cd"}},
        {"ab\r\ncd ef", 40, "\r\n", {"ab", "cd ef"}},
        {"\nab", 40, "\n", {"", "ab"}},
        {"ab\n\ncd", 40, "\n", {"ab", "", "cd"}},
        // A first word that does not fit leaves the first line empty.
        {"abcdef gh", 5, "\n", {"", "abcdef", "gh"}},
        // Lengths are characters: "ăâî șț" is 6 characters, 11 bytes.
        {"ăâî șț", 6, "\n", {"ăâî șț"}},
        {"ăâî șț", 5, "\n", {"ăâî", "șț"}},
        {"a  b", 40, "\n", {"a  b"}},
        {"", 5, "\n", {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.input << "' limit " << c.nrChar);
        EXPECT_EQ(StringUtils::WordWrap(c.input, c.nrChar, c.lineFeed), c.expected);
    }
}

TEST(StringUtils, WordWrapRefusesAnEmptyLineFeed) {
    EXPECT_THROW(StringUtils::WordWrap("ab cd", 5, ""), engine::ArgumentError);
}

// The encoder works on bytes: one leftover byte is padded with "==", two with "=". "ăîș" is three
// characters but six bytes, so it becomes eight Base64 characters without padding.
TEST(StringUtils, Base64RoundTripsUtf8Text) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"foobar", "Zm9vYmFy"},
        {"ăîș", "xIPDrsiZ"},
    };
    for (const auto& [plain, encoded] : cases) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(StringUtils::Base64Encode(plain), encoded);
        EXPECT_EQ(StringUtils::Base64Decode(encoded), plain);
    }
}

TEST(StringUtils, Base64DecodeRejectsWhatIsNotBase64) {
    // In order: a length that is not a multiple of four, too much padding, a character outside the
    // alphabet, padding followed by more data, padding at the start, and padding inside a group.
    for (const char* bad : {"Zg=", "Z===", "Zm9v!A==", "Zg==Zg==", "=Zm9", "Zm=v"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(StringUtils::Base64Decode(bad), engine::FormatError);
    }
}

TEST(StringUtils, ResolutionRoundTrips) {
    EXPECT_EQ(StringUtils::resolutionToString({1024, 768}), "1024x768");
    EXPECT_EQ(StringUtils::stringToResolution("1024x768"), (Resolution{1024, 768}));
    EXPECT_EQ(StringUtils::stringToResolution(StringUtils::resolutionToString({1920, 1080})),
              (Resolution{1920, 1080}));
}

// Both numbers must be there, unsigned and joined by a single lower-case x. The message is
// compared whole, so its wording must stay exactly as it is, spelling included.
TEST(StringUtils, StringToResolutionRejectsOtherForms) {
    for (const char* bad :
         {"1024x768x2", "1024", "x768", "1024x", "1024x-1", "-1x768", "axb", "1024X768", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_THAT(
            [&] { StringUtils::stringToResolution(bad); },
            testing::ThrowsMessage<engine::FormatError>(testing::StrEq(
                "Input string was in wrong format, accaptable format is for ex. 1024x768")));
    }
}

// The limits are those of a signed 32-bit integer: 2147483647 passes and 2147483648 does not.
// Spaces around the number and a single sign are accepted, spaces inside it are not.
TEST(StringUtils, IsIntAcceptsWhatReadsAsA32BitInteger) {
    const std::pair<const char*, bool> texts[] = {
        {"42", true},         {"-7", true},          {"+7", true},          {" 12 ", true},
        {"2147483647", true}, {"-2147483648", true}, {"2147483648", false}, {"12a", false},
        {"", false},          {"1.5", false},        {"+-1", false},        {"-", false},
        {"1 2", false},
    };
    for (const auto& [text, expected] : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StringUtils::isInt(std::string(text)), expected);
    }
    const std::pair<char, bool> characters[] = {
        {'7', true}, {'0', true}, {'x', false}, {' ', false}, {'-', false}};
    // The overload for one character accepts digits only, so '-' fails here although it may start
    // a number in a string.
    for (const auto& [c, expected] : characters) {
        SCOPED_TRACE(c);
        EXPECT_EQ(StringUtils::isInt(c), expected);
    }
}

// Handles both ways of writing a mark: one precomposed character, or a plain letter followed by a
// combining one (CC 86 is the UTF-8 form of U+0306). Case is kept.
TEST(StringUtils, RemoveAccentsDropsEveryMark) {
    const std::pair<const char*, const char*> cases[] = {
        {"ă â î ș ț", "a a i s t"},
        {"Ă Â Î Ș Ț", "A A I S T"},
        {"ş ţ Ş Ţ", "s t S T"},  // the cedilla forms
        {"Mărțișor în grădină", "Martisor in gradina"},
        {"a\xCC\x86", "a"},  // a followed by a combining breve
        {"café naïve Ångström", "cafe naive Angstrom"},
        {"Ana are mere", "Ana are mere"},
        {"ß Ø", "ß Ø"},  // letters of their own, not marked ones
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StringUtils::RemoveAccents(text), expected);
    }
}

// The choice goes by kind, not by position: "a\nb\r\nc" gives "\r\n" although a lone "\n" comes
// first. "\n" in turn wins over "\r", and is also the answer when the text has no line break.
TEST(StringUtils, DetectNewLinePrefersCarriageReturnLineFeed) {
    const std::pair<const char*, const char*> cases[] = {
        {"a\r\nb", "\r\n"}, {"a\nb\r\nc", "\r\n"}, {"a\nb\rc", "\n"}, {"a\rb", "\r"}, {"ab", "\n"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(StringUtils::DetectNewLine(text), expected);
    }
}

// Spaces at the ends go, accents are dropped, and each run of blanks, brackets or underscores
// shrinks to one underscore. In "Măr  (1).png" the two spaces and the bracket together give one,
// so the result is "Mar_1_.png"; the dot stays.
TEST(StringUtils, NormalizeFileName) {
    const std::pair<const char*, const char*> cases[] = {
        {" Ana (ș) ", "Ana_s_"}, {"a\tb\nc\rd", "a_b_c_d"}, {"Măr  (1).png", "Mar_1_.png"},
        {"a___b", "a_b"},        {"Ţară", "Tara"},          {"  ", ""},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(StringUtils::NormalizeFileName(name), expected);
    }
}

}  // namespace
