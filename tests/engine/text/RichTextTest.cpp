/*
 * Checks that RichText::parse takes link tags out of a text and records which part of the
 * remaining text each one covered. Every table row holds the tagged source, the plain text, the
 * covered pieces and the ids; one test body parses the source and compares all of them. Tags of
 * other kinds and a broken link tag must come through as ordinary text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/RichText.h"

namespace engine {
namespace {

struct Case {
    const char* title;
    const char* text;
    const char* plain;
    std::vector<std::string> linkTexts;  // the plain text each link covers, in order
    std::vector<std::string> ids;
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.title; }
};

class Links : public ::testing::TestWithParam<Case> {};

TEST_P(Links, TagsLeaveThePlainTextAndMarkTheirSpans) {
    const Case& c = GetParam();
    const RichText parsed = RichText::parse(c.text);
    EXPECT_EQ(parsed.plain, c.plain);
    std::vector<std::string> covered;
    std::vector<std::string> ids;
    for (const LinkSpan& link : parsed.links) {
        // Link offsets count bytes of the plain text, not of the tagged source: in "Vezi aici."
        // the link runs from 5 to 9.
        covered.push_back(parsed.plain.substr(link.begin, link.end - link.begin));
        ids.push_back(link.id);
    }
    // Comparing whole lists checks number and order too, so a row with empty lists demands that no
    // link was found.
    EXPECT_EQ(covered, c.linkTexts);
    EXPECT_EQ(ids, c.ids);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Links,
    ::testing::Values(Case{"NoTags", "Bună ziua", "Bună ziua", {}, {}},
                      Case{"QuotedId",
                           "Vezi <link=\"SUPPORT_LINK_ID\">aici</link>.",
                           "Vezi aici.",
                           {"aici"},
                           {"SUPPORT_LINK_ID"}},
                      Case{"BareId",
                           "<link=a1>unu</link> și <link='b2'>doi</link>",
                           "unu și doi",
                           {"unu", "doi"},
                           {"a1", "b2"}},
                      Case{"UnclosedRunsToTheEnd",
                           "x <link=\"end\">până la capăt",
                           "x până la capăt",
                           {"până la capăt"},
                           {"end"}},
                      Case{"OtherTagsStay",
                           "<b>tare</b> <link=\"l\">sus</link>",
                           "<b>tare</b> sus",
                           {"sus"},
                           {"l"}},
                      Case{"BrokenTagStaysAsText", "a <link=\"x\" b", "a <link=\"x\" b", {}, {}}),
    [](const auto& info) { return std::string(info.param.title); });

}  // namespace
}  // namespace engine
