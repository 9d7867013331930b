#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/LocalTime.h"
#include "src/logging/VESKLogger.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/TempDir.h"

namespace VeskUtils::Common::Logging {

// Gives tests a fresh facade: the next Init after reset() builds a new one.
class VESKLoggerTestAccess {
public:
    static void reset() { VESKLogger::slot().reset(); }
};

namespace test {

// One record of a log file: its first line ("[HH-mm-ss]" and the line text) and its call stack.
struct Record {
    std::string head;
    std::vector<std::string> stack;
};

std::string readFile(const std::filesystem::path& path);
// Splits a log file's text at the empty line that ends every record.
std::vector<Record> parseRecords(const std::string& text);
// The heads of the records, without the time.
std::vector<std::string> recordLines(const std::filesystem::path& path);

// A temporary data folder, a fixed local time and a recorded console; the facade is dropped after
// each test.
class LoggingTest : public ::testing::Test {
protected:
    static constexpr engine::LocalDateTime kNow{2026, 12, 18, 3, 15, 42};
    static constexpr const char* kStem = "GENERAL_18-12-2026-03-15-42";

    LoggingTest();
    ~LoggingTest() override;

    // The names of the files in the data folder, sorted.
    std::vector<std::string> fileNames() const;
    std::filesystem::path generalFile() const;
    std::vector<std::string> generalLines() const { return recordLines(generalFile()); }
    // Creates the file if needed and sets its last write time to `hour` hours into a fixed day.
    static void touch(const std::filesystem::path& path, int hour);

    vesk::test::TempDir data_;
    vesk::test::ConsoleCapture console_;
};

}  // namespace test
}  // namespace VeskUtils::Common::Logging
