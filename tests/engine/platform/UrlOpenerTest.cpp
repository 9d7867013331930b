/*
 * Runs UrlOpener with a small shell script as the opener program and compares what the script
 * recorded with the address given. Accepted addresses have to reach the script unchanged as one
 * argument, while refused ones must not start it at all. The program is a setting shared by the
 * whole process, so the fixture sets it before each test and puts it back afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "engine/platform/UrlOpener.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

// An opener that writes how many arguments it got and each one on a line.
class UrlOpenerTest : public testing::Test {
protected:
    UrlOpenerTest() {
        const auto script = dir / "opener";
        // The temporary stream closes at the end of this statement, so the script is complete
        // before it is made executable and run. Its first echo truncates the args file and the
        // loop appends, which gives "1", then the address, for a single argument.
        std::ofstream(script) << "#!/bin/sh\necho \"$#\" > \"" << (dir / "args").string()
                              << "\"\nfor a in \"$@\"; do echo \"$a\" >> \""
                              << (dir / "args").string() << "\"; done\n";
        ::chmod(script.c_str(), 0755);
        UrlOpener::setProgram(script.string());
    }
    // The setting outlives the fixture, and the script disappears with its directory.
    ~UrlOpenerTest() override { UrlOpener::setProgram("xdg-open"); }

    std::string received() {
        std::ifstream in(dir / "args");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    vesk::test::TempDir dir;
    vesk::test::ConsoleCapture console;
};

TEST_F(UrlOpenerTest, HandsTheAddressOverAsOneArgumentWithoutAShell) {
    const std::string url = "https://site.example/a?b=1&c=$(touch${IFS}pwned);d=`id`|e&f='x'";
    auto launched = UrlOpener::open(url);

    ASSERT_TRUE(launched);
    // The exit status is fetched before received() reads the file, because the script must have
    // finished writing by then.
    EXPECT_EQ(launched->get(), 0);
    EXPECT_EQ(received(), "1\n" + url + "\n");
    // A shell expanding $(touch${IFS}pwned) would leave this file in the working directory.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

class UrlOpenerAccepts : public UrlOpenerTest, public testing::WithParamInterface<const char*> {};

TEST_P(UrlOpenerAccepts, WebAndMailAddresses) {
    auto launched = UrlOpener::open(GetParam());
    ASSERT_TRUE(launched);
    launched->get();
    EXPECT_EQ(received(), std::string("1\n") + GetParam() + "\n");
}

INSTANTIATE_TEST_SUITE_P(Addresses, UrlOpenerAccepts,
                         testing::Values("http://site.example", "https://site.example/support#1",
                                         "HTTPS://SITE.EXAMPLE/", "mailto:help@site.example"));

class UrlOpenerRefuses : public UrlOpenerTest, public testing::WithParamInterface<const char*> {};

TEST_P(UrlOpenerRefuses, AnythingElseWithAWarningAndNoLaunch) {
    EXPECT_FALSE(UrlOpener::open(GetParam()));
    // The script creates args as its first act, so a missing file shows that it never ran.
    EXPECT_FALSE(std::filesystem::exists(dir / "args"));
    EXPECT_TRUE(console.contains("only http, https and mailto addresses are opened"));
}

INSTANTIATE_TEST_SUITE_P(Addresses, UrlOpenerRefuses,
                         testing::Values("", "file:///etc/passwd", "javascript:alert(1)", "--help",
                                         "https://", "site.example", "https://site.example/a b",
                                         "https://site.example/\n-x", "ftp://site.example"));

TEST_F(UrlOpenerTest, AMissingOpenerIsAWarningNotACrash) {
    UrlOpener::setProgram((dir / "no-such-opener").string());
    EXPECT_FALSE(UrlOpener::open("https://site.example"));
    EXPECT_TRUE(console.contains("Cannot start"));
}

}  // namespace
}  // namespace engine
