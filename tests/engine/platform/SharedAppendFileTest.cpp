/*
 * Exercises a log file that several threads append to: creating it, closing it and writing to it
 * at once. Each test works in a temporary directory of its own and reads the result back from disk
 * with readFile, so it judges the bytes that arrived. An append result that converts to false
 * means no failure was reported.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Resources.h"
#include "engine/platform/SharedAppendFile.h"
#include "tests/support/TempDir.h"

namespace {

TEST(SharedAppendFile, TakesOnlyAFreeName) {
    vesk::test::TempDir dir;
    EXPECT_TRUE(engine::SharedAppendFile::createNew(dir / "a.log"));
    EXPECT_FALSE(engine::SharedAppendFile::createNew(dir / "a.log"));
}

TEST(SharedAppendFile, AfterClosingAppendsWriteNothingAndReportNoFailure) {
    vesk::test::TempDir dir;
    auto file = engine::SharedAppendFile::createNew(dir / "a.log");
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->append("kept\n"));
    file->close();
    EXPECT_FALSE(file->append("dropped\n"));
    EXPECT_EQ(engine::readFile(dir / "a.log"), "kept\n");
}

// Threads appending at once: every record lands whole, none is lost, each thread's in its order.
TEST(SharedAppendFile, RecordsFromManyThreadsLandWholeInTheirOrder) {
    constexpr int kThreads = 8;
    constexpr int kRecords = 300;
    vesk::test::TempDir dir;
    auto file = engine::SharedAppendFile::createNew(dir / "records.log");
    ASSERT_TRUE(file);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&file, t] {
            for (int i = 0; i < kRecords; ++i) {
                // Length and letter of the filler depend on the thread: thread 0 writes 100 times
                // 'a', thread 7 writes 359 times 'h'. A torn or mixed record therefore cannot pass
                // for a whole one.
                const std::string record = std::to_string(t) + ":" + std::to_string(i) + ":" +
                                           std::string(100 + t * 37, 'a' + t) + "\n";
                EXPECT_FALSE(file->append(record));
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    const std::string text = engine::readFile(dir / "records.log").value_or("");
    std::vector<int> next(kThreads, 0);
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t end = text.find('\n', begin);
        ASSERT_NE(end, std::string::npos);
        const std::string line = text.substr(begin, end - begin);
        // stoi stops at the first colon, so "3:17:ddd" gives thread 3.
        const int t = std::stoi(line);
        ASSERT_GE(t, 0);
        ASSERT_LT(t, kThreads);
        // next[t] is the index due from this thread, so a lost, repeated or swapped record fails
        // here.
        const std::string expected = std::to_string(t) + ":" + std::to_string(next[t]++) + ":" +
                                     std::string(100 + t * 37, 'a' + t);
        ASSERT_EQ(line, expected);
        begin = end + 1;
    }
    // Records missing from a thread's end leave no gap for the loop to notice; the totals of 300
    // show them.
    EXPECT_EQ(next, std::vector<int>(kThreads, kRecords));
}

}  // namespace
