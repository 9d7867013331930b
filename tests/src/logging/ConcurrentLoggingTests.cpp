/*
 * Checks that records from several threads reach the general file whole, none lost, doubled or
 * mixed. Eight threads log 250 numbered texts each, and the file is then parsed and compared with
 * the 2000 expected.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <thread>

#include "tests/src/logging/LoggingFixture.h"

namespace VeskUtils::Common::Logging::test {
namespace {

TEST_F(LoggingTest, EightThreadsLoggingAtOnceWriteEveryRecordWhole) {
    constexpr int kThreads = 8;
    constexpr int kRecordsPerThread = 250;
    VESKLogger::Init();

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int r = 0; r < kRecordsPerThread; ++r) {
                const std::string text =
                    "thread " + std::to_string(t) + " record " + std::to_string(r);
                // Even records go through the logger and odd ones through console capture, so both
                // ways into the file compete.
                if (r % 2 == 0) {
                    VESKLogger::LogWarning(text, "load");
                } else {
                    engine::Console::warning(text);
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }

    // Accepts both heads, [WARNING][LOAD] from the logger and [WARNING] from capture.
    const std::regex head(R"(\[03-15-42\]\[(WARNING\]\[LOAD|WARNING)\] thread (\d) record (\d+))");
    std::set<std::pair<int, int>> seen;
    const auto records = parseRecords(readFile(generalFile()));
    for (const Record& record : records) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(record.head, m, head)) << record.head;
        // Inserting a pair twice fails here. Together with the count of 2000 below, this proves
        // that each record is there exactly once.
        EXPECT_TRUE(seen.emplace(std::stoi(m[2]), std::stoi(m[3])).second) << record.head;
        ASSERT_FALSE(record.stack.empty()) << record.head;
        for (const std::string& frame : record.stack) {
            // An empty line or a leading bracket here would mean that part of another record had
            // slipped into this stack.
            ASSERT_FALSE(frame.empty() || frame.starts_with("[")) << record.head;
        }
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kThreads * kRecordsPerThread));
    EXPECT_EQ(console_.entries().size(), static_cast<std::size_t>(kThreads * kRecordsPerThread));
}

}  // namespace
}  // namespace VeskUtils::Common::Logging::test
