/*
 * Checks the text format of save files: writing, escaping, parsing and converting single values.
 * Leaves are written as strings, and some control characters are left unescaped, so
 * acceptSaveText() and parseSaveText() must take text that strict JSON refuses. The tests
 * therefore pair each writing rule with the reading rule that undoes it, and also try malformed or
 * too deeply nested input.
 */
#include <gtest/gtest.h>

#include <locale>

#include "engine/core/Errors.h"
#include "src/data/SaveText.h"

namespace VeskUtils::Data {
namespace {

TEST(SaveText, WritesMembersInInsertionOrderWithStringLeaves) {
    // Numbers and booleans become quoted strings, 5 as "5" and true as "true", while objects and
    // arrays keep their structure.
    engine::Json content = engine::Json::object();
    content["VERSION"] = "10";
    content["A"] = 5;
    content["B"] = true;
    content["C"] = engine::Json::object({{"x", "1"}});
    content["D"] = engine::Json::array({"1", "2"});
    EXPECT_EQ(toSaveText(content),
              R"({"VERSION":"10", "A":"5", "B":"true", "C":{"x":"1"}, "D":["1", "2"]})");
    EXPECT_EQ(toSaveText(engine::Json::object()), "{}");
}

TEST(SaveText, EscapesOnlyBackslashQuoteAndFiveControls) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"a\\b", "a\\\\b"}, {"say \"hi\"", "say \\\"hi\\\""}, {"l\nr\rt\t", "l\\nr\\rt\\t"},
        {"\b\f", "\\b\\f"}, {"/ ă ș \x01", "/ ă ș \x01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escapeSaveString(c.in), c.out) << c.in;
    }
}

TEST(SaveText, WrittenTextParsesBackToTheSameStrings) {
    engine::Json content = engine::Json::object();
    content["key \"q\""] = "line\nnext\\ \t end";
    const auto parsed = engine::Json::parse(toSaveText(content));
    EXPECT_EQ(parsed["key \"q\""].get<std::string>(), "line\nnext\\ \t end");
}

TEST(SaveText, ControlCharactersWrittenAsTheyAreReadBack) {
    using namespace std::string_literals;
    // The s suffix keeps the whole text; as a plain C string it would end at the embedded \0.
    const std::string odd = "nul \0 soh \x01 us \x1f esc \x1b del \x7f"s;
    engine::Json content = engine::Json::object();
    content["key \x02"] = odd;
    const std::string written = toSaveText(content);
    EXPECT_NE(written.find("nul \0 soh \x01"s), std::string::npos);
    ASSERT_TRUE(acceptSaveText(written));
    const engine::Json parsed = parseSaveText(written);
    EXPECT_EQ(parsed["key \x02"].get<std::string>(), odd);
    // Writing the parsed content again must give the same bytes, so repeated load and save cycles
    // do not alter it.
    EXPECT_EQ(toSaveText(parsed), written);
}

TEST(SaveText, MalformedTextIsStillRefused) {
    // In order: an unclosed object, a raw control character outside a string, one right after a
    // backslash, and empty text. Control characters are tolerated only as plain string content.
    for (const char* text : {"{\"a\":\"1\"", "{\"a\":\x01\"1\"}", "{\"a\":\"\\\x01\"}", ""}) {
        EXPECT_FALSE(acceptSaveText(text)) << text;
        EXPECT_THROW(parseSaveText(text), engine::Json::parse_error) << text;
    }
}

// For example, nested(2) gives [["x"]].
std::string nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') + "\"x\"" +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(SaveText, ContentNestedDeeperThanTheLimitIsRefusedBeforeItIsBuilt) {
    const engine::Json deepest = parseSaveText(nested(kMaxSaveTextDepth));
    EXPECT_EQ(toSaveText(deepest), nested(kMaxSaveTextDepth));
    EXPECT_FALSE(acceptSaveText(nested(kMaxSaveTextDepth + 1)));
    // Excess depth throws FormatError, while malformed text throws parse_error, so a caller must
    // expect both.
    EXPECT_THROW(parseSaveText(nested(kMaxSaveTextDepth + 1)), engine::FormatError);
    // Brackets inside strings do not count.
    EXPECT_TRUE(acceptSaveText("{\"a\":\"" + std::string(500, '[') + "\"}"));
}

TEST(SaveText, ReadsLeafValuesByTheFileRules) {
    EXPECT_EQ(saveTextToInt("42"), 42);
    EXPECT_EQ(saveTextToInt("-7"), -7);
    // A fraction is not cut to 4; text that is not a whole number reads as 0.
    EXPECT_EQ(saveTextToInt("4.5"), 0);
    EXPECT_EQ(saveTextToInt("abc"), 0);
    EXPECT_FLOAT_EQ(saveTextToFloat("0.126"), 0.126f);
    EXPECT_FLOAT_EQ(saveTextToFloat("nope"), 0.0f);
    struct BoolCase {
        const char* text;
        bool value;
    };
    // Only empty text and "false", in either case shown, read as false. Even "0" is true, so a
    // number must not be read back as a boolean.
    const BoolCase bools[] = {{"true", true}, {"TRUE", true}, {"False", false}, {"false", false},
                              {"", false},    {"yes", true},  {"0", true}};
    for (const BoolCase& c : bools) {
        EXPECT_EQ(saveTextToBool(c.text), c.value) << c.text;
    }
}

TEST(SaveText, FloatsAreShortestAndRoundTrip) {
    EXPECT_EQ(floatToSaveText(0.126f), "0.126");
    EXPECT_EQ(floatToSaveText(1.0f), "1");
    EXPECT_EQ(floatToSaveText(0.7f), "0.7");
    EXPECT_FLOAT_EQ(saveTextToFloat(floatToSaveText(0.333f)), 0.333f);
}

struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(SaveText, FloatsFollowTheProcessNumberFormatAndReadUnderEither) {
    // The locale owns the new facet and deletes it.
    const std::locale previous = std::locale::global(std::locale(std::locale(), new CommaDecimal));
    const std::string written = floatToSaveText(0.5f);
    const float read = saveTextToFloat(written);
    // The old locale returns before the checks, so the comma format does not reach them or later
    // tests.
    std::locale::global(previous);
    EXPECT_EQ(written, "0,5");
    EXPECT_FLOAT_EQ(read, 0.5f);
    // A file written under the other format keeps its value.
    EXPECT_FLOAT_EQ(saveTextToFloat("0,5"), 0.5f);
}

}  // namespace
}  // namespace VeskUtils::Data
