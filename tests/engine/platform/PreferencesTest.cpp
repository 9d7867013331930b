/*
 * Checks which preference values survive a restart, where a restart is played by reloading: it
 * drops the values in memory so that the next access sees what the file holds. Setting and
 * deleting change memory only, and save makes them last. The final test forks a child that saves
 * without pause and kills it, to show that a save is all or nothing. Preferences are static, so
 * the fixture points them at a fresh temporary folder for each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Json.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/TempDir.h"

using engine::Preferences;

namespace {

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() {
        engine::Paths::setPersistentData(data.path() / "VESK");
        Preferences::reload();
    }
    // Runs while the temporary folder still exists, since members are destroyed after this body.
    // It leaves no values in memory for the next test.
    ~PreferencesTest() override {
        Preferences::deleteAll();
        Preferences::reload();
    }

    std::filesystem::path file() const { return data.path() / "VESK" / Preferences::kFileName; }

    vesk::test::ConsoleCapture console;
    vesk::test::TempDir data;
};

TEST_F(PreferencesTest, SavedValuesSurviveARestart) {
    Preferences::setString("volume", "0.5");
    Preferences::setString("name", "Ana");
    Preferences::save();
    Preferences::reload();  // as a new start would
    EXPECT_EQ(Preferences::getString("volume"), "0.5");
    EXPECT_EQ(Preferences::getString("name", "nobody"), "Ana");
    EXPECT_TRUE(Preferences::hasKey("name"));
    EXPECT_TRUE(std::filesystem::is_regular_file(file()));
}

TEST_F(PreferencesTest, ChangesNotSavedAreLostOnARestart) {
    Preferences::setString("kept", "yes");
    Preferences::save();
    Preferences::setString("kept", "changed");
    Preferences::setString("unsaved", "1");
    // The reload has to undo three unsaved steps: the changed value, the new key and this
    // deletion.
    Preferences::deleteKey("kept");
    Preferences::reload();
    EXPECT_EQ(Preferences::getString("kept"), "yes");
    EXPECT_FALSE(Preferences::hasKey("unsaved"));
    EXPECT_EQ(Preferences::getString("unsaved", "fallback"), "fallback");
}

TEST_F(PreferencesTest, DeletingAndSavingRemovesForGood) {
    Preferences::setString("a", "1");
    Preferences::setString("b", "2");
    Preferences::save();
    Preferences::deleteKey("a");
    Preferences::save();
    Preferences::reload();
    EXPECT_FALSE(Preferences::hasKey("a"));
    EXPECT_EQ(Preferences::getString("b"), "2");
    Preferences::deleteAll();
    Preferences::save();
    Preferences::reload();
    EXPECT_FALSE(Preferences::hasKey("b"));
}

TEST_F(PreferencesTest, ValuesAreKeptExactly) {
    // Quotes, a backslash, a line break, braces and a two-byte UTF-8 letter: all characters that a
    // careless JSON writer or reader would alter.
    const std::string awkward = "line\nbreak \"quoted\" \xC8\x99i \\ {json}";
    Preferences::setString("awkward key/with.dots", awkward);
    Preferences::setString("empty", "");
    Preferences::save();
    Preferences::reload();
    EXPECT_EQ(Preferences::getString("awkward key/with.dots"), awkward);
    EXPECT_EQ(Preferences::getString("empty"), "");
}

TEST_F(PreferencesTest, AnUnreadableFileIsReportedAndReadsAsEmpty) {
    std::filesystem::create_directories(file().parent_path());
    std::ofstream(file()) << "{ not json";
    // The file was written after the fixture's reload, so reading has to wait for this first
    // access for the report to appear.
    EXPECT_FALSE(Preferences::hasKey("anything"));
    EXPECT_TRUE(console.contains(file().string()));
}

// The child saves numbered values over and over and tells the parent after each save; the parent
// kills it after a varying number of saves, wherever the following save has got to.
TEST_F(PreferencesTest, ACrashDuringASaveLeavesTheOldOrTheNewFile) {
    const std::string padding(256 * 1024, 'x');  // long enough for a save to take a while
    Preferences::setString("value", "initial");
    Preferences::save();

    for (int saves : {0, 1, 2, 3, 5, 8, 13, 21}) {
        SCOPED_TRACE(saves);
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child must never return into the test framework. It loops until it is killed, or
        // leaves through _exit, which skips the destructors that would delete the parent's
        // temporary folder.
        if (child == 0) {
            ::close(pipeEnds[0]);
            for (int i = 1;; ++i) {
                // The number in front tells the parent which save survived; the padding behind it
                // shows whether the value is complete.
                Preferences::setString("value", std::to_string(i) + ":" + padding);
                Preferences::save();
                const char done = 'x';
                if (::write(pipeEnds[1], &done, 1) != 1) {
                    ::_exit(1);
                }
            }
        }
        ::close(pipeEnds[1]);
        for (int i = 0; i < saves; ++i) {
            char done;
            // Each byte stands for one finished save. The parent has closed its own write end, so
            // if the child dies early the read returns 0 and fails here instead of blocking for
            // ever.
            ASSERT_EQ(::read(pipeEnds[0], &done, 1), 1);
        }
        // A little further into the following save each round.
        for (std::atomic<int> spin = 0; spin < saves * 20000; ++spin) {
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeEnds[0]);
        // Makes sure that the signal ended the child, and not an exit of its own.
        ASSERT_TRUE(WIFSIGNALED(status));

        std::ifstream in(file());
        // Parsed without exceptions, so a torn file fails the next assertion with its message.
        const auto json = engine::Json::parse(in, nullptr, false);
        ASSERT_TRUE(json.is_object()) << "the file no longer parses";
        Preferences::reload();
        const std::string value = Preferences::getString("value", "");
        // Whole values only: the one before the child's saves, or one it saved completely.
        const auto colon = value.find(':');
        if (colon == std::string::npos) {
            EXPECT_EQ(value, "initial");
            // The old value may survive only if the parent waited for no save. Even then the child
            // may already have finished one, which the other branch accepts.
            EXPECT_EQ(saves, 0);
        } else {
            // At least, not exactly: the child goes on saving until the signal lands, so after
            // waiting for 3 saves the file may hold number 3 or a later one.
            EXPECT_GE(std::stoi(value.substr(0, colon)), saves);
            EXPECT_EQ(value.substr(colon + 1), padding);
        }
        // The next round starts from what survived.
        Preferences::setString("value", "initial");
        Preferences::save();
    }
    EXPECT_FALSE(console.contains("unreadable"));
}

}  // namespace
