/*
 * Checks that what the logging system complains about reaches the console and, by capture, the
 * general log file. The table test starts a new logger for each case, provokes one situation and
 * compares both outputs exactly. The last test lowers the size limit for files so that a real
 * write fails, and shows that the writer then stays out of use.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <functional>

#include "tests/src/logging/LoggingFixture.h"
#include "tests/src/logging/TestLoggers.h"
#include "tests/src/logging/TestWriter.h"

namespace VeskUtils::Common::Logging::test {
namespace {

using engine::LogType;
using Entry = std::pair<LogType, std::string>;

// One situation, the act that provokes it in the given data folder, and the exact output expected,
// in order, on the console and in the general file.
struct ComplaintCase {
    const char* situation;
    std::function<void(const std::filesystem::path& data)> act;
    std::vector<Entry> console;
    std::vector<std::string> generalLines;
};

// Keeps just type and text, so that whole lists can be compared and a surplus, absent or misplaced
// entry fails the test.
std::vector<Entry> entriesOf(const vesk::test::ConsoleCapture& console) {
    std::vector<Entry> entries;
    for (const auto& e : console.entries()) {
        entries.emplace_back(e.type, e.message);
    }
    return entries;
}

// Console text has no level tag, while the captured line starts with one: the warning "Removing
// default logger" is filed as "[WARNING] Removing default logger". A refused writer registration
// gives two entries, first the particular reason and then "File writer not registered".
TEST_F(LoggingTest, EveryComplaintGoesToTheConsoleAndIsCapturedIntoTheLogFile) {
    const ComplaintCase cases[] = {
        {"logger registered twice",
         [](auto&) { VESKLogger::RegisterLogger(VESKLogger::Instance().FileLogger()); },
         {{LogType::Error, "Logger already registered"}},
         {"[ERROR] Logger already registered"}},
        {"removing the console logger",
         [](auto&) { VESKLogger::RemoveLogger(*VESKLogger::Instance().Loggers().front()); },
         {{LogType::Warning, "Removing default logger"}},
         {"[WARNING] Removing default logger"}},
        {"removing an unknown logger",
         [](auto&) {
             // This logger is never registered, so the removal finds no match.
             RecordingLogger stranger;
             VESKLogger::RemoveLogger(stranger);
         },
         {{LogType::Warning, "Logger not registered"}},
         {"[WARNING] Logger not registered"}},
        {"registering the default writer type",
         [](auto&) { VESKLogger::RegisterFileWriter<DefaultFileWriter>(); },
         {{LogType::Error, "DefaultFileWriter cannot be registered"},
          {LogType::Error, "File writer not registered"}},
         {"[ERROR] DefaultFileWriter cannot be registered", "[ERROR] File writer not registered"}},
        {"custom writer without tags",
         [](auto&) { VESKLogger::RegisterFileWriter<UntaggedWriter>(); },
         {{LogType::Warning, "Custom file writers must have non null HandledTags"},
          {LogType::Error, "File writer not registered"}},
         {"[WARNING] Custom file writers must have non null HandledTags",
          "[ERROR] File writer not registered"}},
        {"a writer complaining while it is registered",
         [](auto&) { VESKLogger::RegisterFileWriter<NowhereWriter>(); },
         {{LogType::Warning, "BaseFileName or FolderPath is null or empty (NOWHERE)"}},
         {"[WARNING] BaseFileName or FolderPath is null or empty (NOWHERE)"}},
        {"removing a writer never registered",
         [](auto&) { EXPECT_FALSE(VESKLogger::RemoveFileWriter<NetWriter>()); },
         {{LogType::Error, "File writer not registered"}},
         {"[ERROR] File writer not registered"}},
        {"filtered logger built with no tags",
         [](auto&) {
             // The complaint comes from the constructor. The object can still be used afterwards,
             // but it refuses the tag it is asked about.
             RecordingFilteredLogger none(TagArray{});
             EXPECT_FALSE(none.CanHandle({"ANY"}, false));
         },
         {{LogType::Error, "You created a FilteredLogger that can handle no tags!"}},
         {"[ERROR] You created a FilteredLogger that can handle no tags!"}},
        {"blank base name",
         [](auto&) { TestWriter w({.baseName = " "}); },
         {{LogType::Warning, "BaseFileName or FolderPath is null or empty ( )"}},
         {"[WARNING] BaseFileName or FolderPath is null or empty ( )"}},
        {"empty folder",
         [](auto&) { TestWriter w({.folder = ""}); },
         {{LogType::Warning, "BaseFileName or FolderPath is null or empty (CUSTOM)"}},
         {"[WARNING] BaseFileName or FolderPath is null or empty (CUSTOM)"}},
        {"guard cannot list the folder",
         [](const std::filesystem::path& data) {
             // Listing a plain file as a folder fails for every user, so the case does not depend
             // on permissions. The temporary stream creates the file and closes it at the end of
             // the statement.
             std::ofstream(data / "plain-file").flush();
             TestWriter w({.guard = true, .folder = data / "plain-file"});
         },
         {{LogType::Warning, "Failed to enforce file count guard, will not log to file (CUSTOM)"}},
         {"[WARNING] Failed to enforce file count guard, will not log to file (CUSTOM)"}},
        {"folder cannot be created",
         [](const std::filesystem::path& data) {
             // No folder can be made below a plain file, so this one fails when the writer creates
             // its file.
             std::ofstream(data / "plain-file").flush();
             TestWriter w({.folder = data / "plain-file" / "logs"});
         },
         {{LogType::Warning, "Error during file creation (CUSTOM)"}},
         {"[WARNING] Error during file creation (CUSTOM)"}},
        {"write before create",
         [](auto&) {
             TestWriter w({.create = false});
             w.Write("early");
         },
         {{LogType::Error, "CreateFile should be called before Write (CUSTOM)"}},
         {"[ERROR] CreateFile should be called before Write (CUSTOM)"}},
    };
    for (const ComplaintCase& c : cases) {
        SCOPED_TRACE(c.situation);
        VESKLogger::Init();
        // Drops what earlier cases and Init may have printed, so that the entries compared come
        // from the act alone.
        console_.clear();

        c.act(data_.path());

        EXPECT_EQ(entriesOf(console_), c.console);
        // The path comes from the live logger, so this check has to run before the reset below.
        EXPECT_EQ(
            recordLines(VESKLogger::Instance().FileLogger().DefaultFileWriter().FullFilePath()),
            c.generalLines);
        // The logger is reset before its folder is deleted. The next case then starts with no
        // writers or loggers left over and with a general file of its own.
        VESKLoggerTestAccess::reset();
        std::filesystem::remove_all(data_.path());
    }
}

// Limits the size of every file this process writes, as a full disk would.
class FileSizeLimit {
public:
    // By default SIGXFSZ ends the process when a write passes the limit. With the signal ignored,
    // the write fails with an error that the logger can report.
    explicit FileSizeLimit(rlim_t bytes) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        // Only the soft limit is lowered. An unprivileged process could not raise the hard limit
        // again in the destructor.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back first, so that no write can exceed it once the old signal handling is in
    // force again.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int);
};

TEST_F(LoggingTest, AFailedWriteWarnsOnceAndTheFileTakesNothingMoreThatRun) {
    VESKLogger::Log("kept");
    // With the limit set to the present size, the file cannot grow by even one byte, so the next
    // record is refused.
    const auto keptSize = std::filesystem::file_size(generalFile());
    {
        FileSizeLimit full(keptSize);
        console_.clear();
        VESKLogger::Log("refused");
        // Exactly one warning is expected, although console warnings are themselves captured for
        // the file that has just failed.
        EXPECT_EQ(console_.messages(LogType::Warning),
                  std::vector<std::string>{"Error during file writing (GENERAL) - File too large - "
                                           "refused"});
    }
    // The old limit is back by now, so a write could succeed. The record is still left out,
    // because the writer stays unusable after its first failure.
    VESKLogger::Log("after the disk has room again");

    EXPECT_FALSE(VESKLogger::Instance().FileLogger().DefaultFileWriter().IsUsable());
    VESKLoggerTestAccess::reset();
    EXPECT_EQ(generalLines(), std::vector<std::string>{"kept"});
}

}  // namespace
}  // namespace VeskUtils::Common::Logging::test
