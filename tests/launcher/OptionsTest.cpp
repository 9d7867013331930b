/*
 * Feeds argument lists to vesk::parseOptions and checks the returned fields or the exception. A
 * table of cases covers the words handed on to the application, and separate tests cover the "--"
 * separator, the refusal of unknown options and the switches for help and version.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "launcher/Options.h"

namespace {

using Args = std::vector<std::string>;

struct PassThroughCase {
    Args arguments;
    Args passedOn;
};

class PassThrough : public testing::TestWithParam<PassThroughCase> {};

TEST_P(PassThrough, BareWordsAndWhatFollowsTheSeparatorReachTheApplication) {
    EXPECT_EQ(vesk::parseOptions(GetParam().arguments).passThrough, GetParam().passedOn);
}

// Known switches are taken out and the rest keeps its order, so {"a", "--headless", "-b"} leaves
// {"a", "-b"}. The first "--" is dropped, and what follows it is handed on even if it looks like
// an option.
INSTANTIATE_TEST_SUITE_P(
    Launcher, PassThrough,
    testing::Values(PassThroughCase{{"disable_connectivity"}, {"disable_connectivity"}},
                    PassThroughCase{{"a", "--headless", "-b"}, {"a", "-b"}},
                    PassThroughCase{{"--", "--headless", "--unknown"}, {"--headless", "--unknown"}},
                    PassThroughCase{{"--headless", "--"}, {}}));

TEST(Launcher, OptionsAfterTheSeparatorAreNotTaken) {
    const vesk::Options o = vesk::parseOptions({"--", "--headless", "--help"});
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.help);
}

TEST(Launcher, AnUnknownOptionIsRefusedWithItsName) {
    EXPECT_THAT(
        [] {
            vesk::parseOptions({"lesson", "--colour", "red"});
        },
        testing::ThrowsMessage<std::invalid_argument>(
            testing::HasSubstr("unknown option '--colour'")));
}

TEST(Launcher, HelpAndVersionAreAskedFor) {
    EXPECT_TRUE(vesk::parseOptions({"--help"}).help);
    EXPECT_TRUE(vesk::parseOptions({"-h"}).help);
    EXPECT_TRUE(vesk::parseOptions({"--version"}).version);
    EXPECT_FALSE(vesk::parseOptions({"--headless"}).help);
}

}  // namespace
