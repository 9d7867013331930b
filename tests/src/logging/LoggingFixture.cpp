/*
 * Reads log files back as records and prepares the surroundings of the file logging tests. Text
 * goes from readFile through parseRecords to recordLines, which strips the times. The fixture
 * points the data path at its temporary folder and pins the local clock for its lifetime.
 */
#include "tests/src/logging/LoggingFixture.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/platform/Paths.h"

namespace VeskUtils::Common::Logging::test {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<Record> parseRecords(const std::string& text) {
    std::vector<Record> records;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t end = text.find("\n\n", begin);
        // Without a closing empty line, npos serves as the length and takes the rest of the text.
        const std::string chunk = text.substr(begin, end == std::string::npos ? end : end - begin);
        Record record;
        std::istringstream lines(chunk);
        std::getline(lines, record.head);
        for (std::string line; std::getline(lines, line);) {
            record.stack.push_back(line);
        }
        records.push_back(record);
        if (end == std::string::npos) {
            break;
        }
        // For "a\nb\n\nc" the separator is at 3, so the next record begins at 5.
        begin = end + 2;
    }
    return records;
}

std::vector<std::string> recordLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    for (const Record& record : parseRecords(readFile(path))) {
        // A head without ']' is kept whole, because npos + 1 wraps to 0.
        lines.push_back(record.head.substr(record.head.find(']') + 1));
    }
    return lines;
}

LoggingTest::LoggingTest() {
    engine::Paths::setPersistentData(data_.path());
    engine::LocalTime::setSource([] { return kNow; });
}

LoggingTest::~LoggingTest() {
    // Runs before the members are destroyed, so the facade goes while its data folder still
    // exists.
    VESKLoggerTestAccess::reset();
    engine::LocalTime::setSource({});
}

std::vector<std::string> LoggingTest::fileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(data_.path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::filesystem::path LoggingTest::generalFile() const {
    return data_ / (std::string(kStem) + ".log");
}

void LoggingTest::touch(const std::filesystem::path& path, int hour) {
    using namespace std::chrono;
    // Append mode creates a missing file but keeps the content of an existing one.
    std::ofstream(path, std::ios::app).flush();
    const sys_days day = year(2026) / January / 1;
    const sys_seconds time = day + hours(hour);
    std::filesystem::last_write_time(path, file_clock::from_sys(time));
}

}  // namespace VeskUtils::Common::Logging::test
