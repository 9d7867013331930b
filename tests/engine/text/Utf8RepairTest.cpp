/*
 * Checks that replaceInvalidUtf8 keeps well-formed UTF-8 byte for byte and puts U+FFFD in place of
 * what is ill-formed. A table pairs input bytes with the exact expected output, and a single
 * parameterized test runs each pair.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Utf8Repair.h"

namespace engine {
namespace {

using namespace std::string_literals;

struct Utf8Case {
    const char* name;
    // A std::string rather than a char pointer, so that a zero byte inside the text does not end
    // it.
    std::string bytes;
    std::string text;
};

void PrintTo(const Utf8Case& c, std::ostream* os) {
    *os << c.name;
}

// The signing key of the online batch goes through this repair, so each expected text is the
// exact bytes the service reads: one U+FFFD per maximal ill-formed part.
#define FFFD "\xEF\xBF\xBD"
// The number of replacements depends on how far a sequence was still valid. E2 82 is a good start,
// so when "(" cuts it short the two bytes become one replacement. E0 may not be followed by 80, so
// E0 80 AF falls into three parts. Some literals are split because a hex escape swallows every hex
// digit after it: "\x80b" would be read as a single escape.
const Utf8Case kUtf8Cases[] = {
    {"Ascii", "plain text", "plain text"},
    {"Empty", "", ""},
    {"EmbeddedNul", "a\0b"s, "a\0b"s},
    {"ValidMultiByte", "\xC8\x99\xE2\x82\xAC\xF0\x9F\x98\x80",
     "\xC8\x99\xE2\x82\xAC\xF0\x9F\x98\x80"},
    {"EdgesOfTheValidRanges", "\xC2\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
     "\xC2\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
    {"NoncharacterIsKept", "\xEF\xBF\xBE", "\xEF\xBF\xBE"},
    {"StrayContinuation",
     "a\x80"
     "b",
     "a" FFFD "b"},
    {"ContinuationsOnly", "\x80\xBF\x80", FFFD FFFD FFFD},
    {"ByteThatNeverStartsASequence", "\xC0\xFF\xF5", FFFD FFFD FFFD},
    {"OverlongSlashIsTwoParts", "\xC0\xAF", FFFD FFFD},
    {"OverlongTwoByteForm", "\xC1\xBF", FFFD FFFD},
    {"OverlongThreeByteForm", "\xE0\x80\xAF", FFFD FFFD FFFD},
    {"OverlongFourByteForm", "\xF0\x8F\xBF\xBF", FFFD FFFD FFFD FFFD},
    {"FiveByteForm", "\xF8\x88\x80\x80\x80", FFFD FFFD FFFD FFFD FFFD},
    {"EncodedSurrogate", "\xED\xA0\x80", FFFD FFFD FFFD},
    {"EncodedSurrogatePair", "\xED\xA0\xBD\xED\xB8\x80", FFFD FFFD FFFD FFFD FFFD FFFD},
    {"AboveTheLastCodePoint", "\xF4\x90\x80\x80", FFFD FFFD FFFD FFFD},
    {"SequenceCutShortIsOnePart", "\xE2\x82(", FFFD "("},
    {"CutShortBeforeAFullOne", "\xE2\x82\xE2\x82\xAC", FFFD "\xE2\x82\xAC"},
    {"TruncatedTwoByteAtTheEnd", "x\xC8", "x" FFFD},
    {"TruncatedAtTheEnd", "x\xF0\x9F\x98", "x" FFFD},
    // The example of the Unicode standard for substituting maximal subparts.
    {"UnicodeExample", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
     "a" FFFD FFFD FFFD "b" FFFD "c" FFFD FFFD "d"},
};
#undef FFFD

class Utf8Repair : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Repair, EachIllFormedPartBecomesOneReplacementCharacter) {
    EXPECT_EQ(replaceInvalidUtf8(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Bytes, Utf8Repair, testing::ValuesIn(kUtf8Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
