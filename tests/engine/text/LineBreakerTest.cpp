/*
 * Checks how breakLines cuts a text into lines, with a fake measure in place of a font. Each table
 * row gives a text, a wrap width and the expected lines; the parameterized test cuts the returned
 * ranges out of the text and compares them. A separate test makes sure that no cut falls inside a
 * two-byte letter.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/text/LineBreaker.h"

namespace engine {
namespace {

// Every byte ten pixels wide, so widths read as letter counts.
int tenPerByte(std::string_view piece) {
    return static_cast<int>(piece.size()) * 10;
}

struct Case {
    const char* title;
    const char* text;
    // Widest line in pixels, or nullopt to break at newlines only. At 90 nine bytes fit: "one two"
    // takes 70, while "one two three" would take 130, so "three" starts a new line.
    std::optional<int> wrap;
    std::vector<std::string> lines;
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.title; }
};

class Breaking : public ::testing::TestWithParam<Case> {};

TEST_P(Breaking, GivesTheLinesAReaderExpects) {
    const Case& c = GetParam();
    std::vector<std::string> lines;
    for (const TextLine& line : breakLines(c.text, tenPerByte, c.wrap)) {
        // The range is in bytes with an exclusive end, so the difference is the length.
        lines.push_back(std::string(c.text).substr(line.begin, line.end - line.begin));
        // The width must match the piece alone, without blanks dropped at a wrap: "one" reports
        // 30.
        EXPECT_EQ(line.width, tenPerByte(lines.back()));
    }
    EXPECT_EQ(lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Breaking,
    ::testing::Values(
        Case{"NoWrapKeepsLineBreaksOnly",
             "one two three\nfour",
             std::nullopt,
             {"one two three", "four"}},
        Case{"WrapsBetweenWords", "one two three four", 90, {"one two", "three", "four"}},
        Case{"ExactFitStaysOnOneLine", "one two", 70, {"one two"}},
        Case{"BlanksAtAWrapAreDropped", "one    two", 50, {"one", "two"}},
        Case{"LongWordIsSplitBetweenLetters", "abcdefghij xy", 40, {"abcd", "efgh", "ij", "xy"}},
        Case{"EmptyParagraphsStay", "a\n\nb", 100, {"a", "", "b"}},
        Case{"EmptyText", "", 100, {""}},
        Case{"IndentOfTheFirstLineStays", "  ab cd", 50, {"  ab", "cd"}},
        Case{"HyphenatedWordBreaksAfterTheHyphen", "bine-ai venit", 60, {"bine-", "ai", "venit"}},
        Case{"NoBreakSpaceNeverBreaks",
             "ab cd\xC2\xA0"
             "ef",
             70,
             {"ab",
              "cd\xC2\xA0"
              "ef"}},
        Case{"PunctuationStaysWithItsWord", "Bravo tie !", 90, {"Bravo", "tie !"}},
        Case{"OpeningBracketStaysWithItsWord", "spune ( da )", 70, {"spune", "( da )"}},
        // "ș" written as "s" and a combining comma: the comma never starts a line.
        Case{"AccentStaysWithItsLetter", "s\xCC\xA6s\xCC\xA6", 40, {"s\xCC\xA6", "s\xCC\xA6"}},
        Case{"RomanianWordsWrapWhole",
             "Știința își țese pânza",
             120,
             {"Știința", "își țese", "pânza"}}),
    [](const auto& info) { return std::string(info.param.title); });

TEST(Breaking, TwoByteLettersAreNeverCut) {
    // "ș" is two bytes: a split between its bytes would leave broken text.
    const std::string text = "șșșș";
    // Thirty pixels hold one and a half of these letters, so cutting by bytes would leave odd
    // lengths.
    for (const TextLine& line : breakLines(text, tenPerByte, 30)) {
        EXPECT_EQ((line.end - line.begin) % 2, 0U);
    }
}

}  // namespace
}  // namespace engine
