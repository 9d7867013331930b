/*
 * Checks how the names of intros and games, such as "c1i1", are turned into a pair of numbers.
 * ParseIntro applies GetIntsFromString to the static Intro, which the tests share.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "src/config/GameSettings.h"

namespace VeskUtils::Interface {
namespace {

TEST(GameSettingsTest, TheDefaultsNameChapterOneIntroOneAndGameOne) {
    EXPECT_EQ(GameSettings::Intro, "c1i1");
    EXPECT_EQ(GameSettings::Game, "cap1game1");
    EXPECT_EQ(GameSettings::ParseIntro(), std::make_pair(1, 1));
    EXPECT_EQ(GameSettings::GetIntsFromString(GameSettings::Game), std::make_pair(1, 1));
}

// Leading zeros are read as decimal, so "c07i010" gives 7 and 10. A hyphen only separates, and a
// third number is ignored.
TEST(GameSettingsTest, TheFirstTwoRunsOfDigitsAreReadWhole) {
    struct Case {
        const char* text;
        int first;
        int second;
    };
    const Case cases[] = {
        {"c2i3", 2, 3},  {"cap12game105", 12, 105}, {"c07i010", 7, 10},
        {"1-2-3", 1, 2}, {"cap4 game5 x6", 4, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameSettings::GetIntsFromString(c.text), std::make_pair(c.first, c.second))
            << c.text;
    }
}

TEST(GameSettingsTest, ParseIntroReadsTheCurrentIntro) {
    GameSettings::Intro = "c3i14";
    EXPECT_EQ(GameSettings::ParseIntro(), std::make_pair(3, 14));
    // Put back for the other tests, one of which expects the default.
    GameSettings::Intro = "c1i1";
}

TEST(GameSettingsTest, ATextWithoutTwoNumbersIsAFormatError) {
    // No number, only one number, and a first number too large for an int all end in the same
    // error type.
    for (const char* text : {"", "intro", "cap1game", "c99999999999i1"}) {
        EXPECT_THROW(GameSettings::GetIntsFromString(text), engine::FormatError) << text;
    }
}

}  // namespace
}  // namespace VeskUtils::Interface
