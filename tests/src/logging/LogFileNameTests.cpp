/*
 * Checks how log files are named and how old ones are cleared away. A name consists of base name,
 * date and time, and gets a suffix from _1 to _10 if it is taken. At start the guard deletes the
 * oldest general files until nine are left, and the new one makes ten. The tests prepare files
 * with chosen write times, start a logger or a writer and compare the names in the folder.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/src/logging/LoggingFixture.h"
#include "tests/src/logging/TestWriter.h"

namespace VeskUtils::Common::Logging::test {
namespace {

using Names = std::vector<std::string>;

// Name of a general file under the fixture's clock: "_1" gives GENERAL_18-12-2026-03-15-42_1.log.
std::string stamped(const std::string& suffix) {
    return std::string("GENERAL_18-12-2026-03-15-42") + suffix + ".log";
}

TEST_F(LoggingTest, TheLogFileIsNamedAfterTheBaseNameAndTheLocalTime) {
    // The clock must be set before the first report, since that call creates the file. The source
    // gives the year first, the name puts the day first, and single digits are padded: 2027, 1, 5
    // becomes 05-01-2027.
    engine::LocalTime::setSource([] { return engine::LocalDateTime{2027, 1, 5, 23, 4, 9}; });
    VESKLogger::Log("x");

    EXPECT_EQ(fileNames(), Names{"GENERAL_05-01-2027-23-04-09.log"});
    EXPECT_TRUE(readFile(data_ / "GENERAL_05-01-2027-23-04-09.log").starts_with("[23-04-09]x\n"));
}

TEST_F(LoggingTest, TwoStartsInOneSecondTakeThePlainNameThenSuffixOne) {
    VESKLogger::Init();
    VESKLogger::Log("first run");
    // Ends the first run. The clock gives the same second again, so the second run finds the plain
    // name taken.
    VESKLoggerTestAccess::reset();
    VESKLogger::Init();
    VESKLogger::Log("second run");

    EXPECT_EQ(fileNames(), (Names{stamped(""), stamped("_1")}));
    EXPECT_EQ(recordLines(data_ / stamped("")), Names{"first run"});
    EXPECT_EQ(recordLines(data_ / stamped("_1")), Names{"second run"});
}

TEST_F(LoggingTest, WithTheNameAndAllTenSuffixesTakenAWriterWarnsOnceAndWritesNothing) {
    VESKLogger::Init();
    Names taken{"CUSTOM_18-12-2026-03-15-42.log"};
    // With the plain name this makes eleven files, which is every name a writer may try.
    for (int n = 1; n <= 10; ++n) {
        taken.push_back("CUSTOM_18-12-2026-03-15-42_" + std::to_string(n) + ".log");
    }
    for (const std::string& name : taken) {
        touch(data_ / name, 1);
    }
    console_.clear();

    TestWriter writer({});
    writer.Write(TagArray{"NET"}, "lost");

    EXPECT_FALSE(writer.IsUsable());
    EXPECT_EQ(console_.messages(engine::LogType::Warning),
              Names{"Failed to find available file name (CUSTOM)"});
    for (const std::string& name : taken) {
        // The files were created empty, so any content would mean that the writer had used a name
        // already taken.
        EXPECT_TRUE(readFile(data_ / name).empty()) << name;
    }
    EXPECT_EQ(generalLines(), Names{"[WARNING] Failed to find available file name (CUSTOM)"});
}

TEST_F(LoggingTest, WithTheGeneralNameAndAllTenSuffixesTakenTheGuardFreesTheOldest) {
    // Suffixes _2 and _7 are the oldest; the guard makes room by deleting both.
    for (int n = 0; n <= 10; ++n) {
        const std::string suffix = n == 0 ? "" : "_" + std::to_string(n);
        // The second argument sets the write time, and a lower value is older. Suffix _2 gets 0
        // and _7 gets 1, while the others get 10 or more.
        touch(data_ / stamped(suffix), n == 2 ? 0 : n == 7 ? 1 : 10 + n);
    }
    VESKLogger::Log("runs");

    // Of eleven files the guard keeps nine, and the new one makes ten. It takes _2, not _7,
    // because the lowest free suffix wins.
    const Names names = fileNames();
    EXPECT_EQ(names.size(), 10u);
    EXPECT_EQ(std::count(names.begin(), names.end(), stamped("_7")), 0);
    EXPECT_EQ(recordLines(data_ / stamped("_2")), Names{"runs"});
}

// The number of general files present before the start and how many of them the guard must delete:
// those beyond nine, so 12 gives 3.
struct GuardCase {
    int oldFiles;
    int deleted;
};

// Old files get shuffled write times, so that name order and age order differ.
TEST_F(LoggingTest, StartUpKeepsNineOldGeneralFilesByLastWriteTimeAndAddsTheNewOne) {
    const GuardCase cases[] = {{0, 0}, {8, 0}, {9, 0}, {10, 1}, {12, 3}};
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(c.oldFiles);
        std::filesystem::remove_all(data_.path());
        std::filesystem::create_directories(data_.path());
        std::vector<std::pair<int, std::string>> byAge;
        for (int i = 0; i < c.oldFiles; ++i) {
            // Seven shares no factor with 8, 9, 10 or 12, so each file gets a different hour. With
            // no old files the loop does not run, and nothing is divided by zero.
            const int hour = (i * 7) % c.oldFiles;
            const std::string name = "GENERAL_0" + std::to_string(i % 10) + "-" +
                                     std::to_string(i) + "-2025-00-00-00.log";
            touch(data_ / name, hour);
            byAge.emplace_back(hour, name);
        }
        // Neither file counts for the guard, the first for lack of the base name and the second
        // for its extension. Both have the oldest time and must still survive.
        touch(data_ / "OTHER_1.log", 0);
        touch(data_ / "GENERAL_notes.txt", 0);
        std::sort(byAge.begin(), byAge.end());

        VESKLogger::Init();
        VESKLoggerTestAccess::reset();

        const Names names = fileNames();
        for (int i = 0; i < c.oldFiles; ++i) {
            const bool present = std::count(names.begin(), names.end(), byAge[i].second) == 1;
            // The list is sorted with the oldest first, so exactly the first c.deleted files must
            // be gone.
            EXPECT_EQ(present, i >= c.deleted) << byAge[i].second;
        }
        EXPECT_EQ(std::count(names.begin(), names.end(), stamped("")), 1);
        // The 3 stands for the two files that do not count and the new general file.
        EXPECT_EQ(names.size(), static_cast<std::size_t>(c.oldFiles - c.deleted + 3));
    }
}

TEST_F(LoggingTest, AnyLogFileWhoseNameHoldsTheBaseNameCountsTowardTheGuard) {
    // The base name may stand anywhere in the file name, so this file counts as the tenth. It is
    // also the oldest, so it is the one deleted.
    touch(data_ / "OLD_GENERAL_1.log", 0);
    for (int i = 1; i <= 9; ++i) {
        touch(data_ / ("GENERAL_" + std::to_string(i) + ".log"), i);
    }
    VESKLogger::Init();

    const Names names = fileNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "OLD_GENERAL_1.log"), 0);
    EXPECT_EQ(names.size(), 10u);
}

}  // namespace
}  // namespace VeskUtils::Common::Logging::test
