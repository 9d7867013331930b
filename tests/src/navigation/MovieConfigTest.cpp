/*
 * Checks the single pending movie configuration that one part of the program leaves for another to
 * pick up. Create fills the static slot and raises Created, Peek looks without taking, and Consume
 * hands the configuration over and empties the slot. Each test ends with the slot empty, so the
 * order of the tests does not matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/navigation/MovieConfig.h"

namespace VeskUtils::Video {
namespace {

TEST(MovieConfig, TheLaterOfTwoCreatesIsTheOneConsumed) {
    MovieConfig::Create("first.mp4", "A", "B", true, true, true, false, true, MovieType::NORMAL,
                        false);
    // Replaces the first configuration as a whole: the values checked below all come from this
    // call.
    MovieConfig::Create("logo.mp4", "Interface", "Interface", false, false, false, false, false,
                        MovieType::FORCED_TEMP_FILE, true);
    const auto config = MovieConfig::Consume();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->targetMovie, "logo.mp4");
    EXPECT_EQ(config->targetScene, "Interface");
    EXPECT_EQ(config->prevScene, "Interface");
    EXPECT_FALSE(config->skipable);
    EXPECT_FALSE(config->useLoadingScreen);
    EXPECT_EQ(config->type, MovieType::FORCED_TEMP_FILE);
    EXPECT_TRUE(config->hideBackButton);
}

TEST(MovieConfig, ConsumeTwiceGivesNothingTheSecondTime) {
    MovieConfig::Create("a.mp4", "", "", true, true, false, false, true, MovieType::NORMAL, false);
    EXPECT_TRUE(MovieConfig::Exists());
    EXPECT_NE(MovieConfig::Consume(), nullptr);
    EXPECT_FALSE(MovieConfig::Exists());
    EXPECT_EQ(MovieConfig::Consume(), nullptr);
}

TEST(MovieConfig, CreatedIsRaisedOnceTheNewConfigurationIsPending) {
    std::vector<std::string> seen;
    const auto token = MovieConfig::Created.add([&] {
        // Peeking inside the handler shows the order of steps. Were the event raised before the
        // slot was filled, the second entry would be a.mp4 again and not b.mp4.
        seen.push_back(MovieConfig::Peek() ? MovieConfig::Peek()->targetMovie : "nothing");
    });
    MovieConfig::Create("a.mp4", "", "", true, true, false, false, true, MovieType::NORMAL, false);
    MovieConfig::Create("b.mp4", "", "", true, true, false, false, true, MovieType::NORMAL, false);
    // The handler refers to the local vector, while the static event outlives this test, so it
    // must be removed before the vector goes.
    MovieConfig::Created.remove(token);
    MovieConfig::Consume();
    EXPECT_EQ(seen, (std::vector<std::string>{"a.mp4", "b.mp4"}));
}

}  // namespace
}  // namespace VeskUtils::Video
