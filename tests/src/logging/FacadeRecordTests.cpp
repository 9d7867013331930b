/*
 * Checks how reports travel from the static VESKLogger calls to the console and the general file,
 * and how lines written straight to the console are captured into that file. FacadeTest starts the
 * logger before each test. The stack tests report from functions outside the logging namespace and
 * look for their frames in the parsed records. The others compare head lines and console entries,
 * then cover adding, removing and failing loggers and the end of the application.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Errors.h"
#include "tests/src/logging/LoggingFixture.h"
#include "tests/src/logging/TestLoggers.h"

// Callers outside the logging system, whose frames a record keeps. The store after the call keeps
// each frame on the stack (no tail call).
volatile int reported = 0;
[[gnu::noinline]] void reportFromOutsideTheLoggingSystem() {
    VeskUtils::Common::Logging::VESKLogger::Log("hello", "net");
    reported = 1;
}
// The tag is typed into the text, so the captured record has the same head as the tagged report
// above.
[[gnu::noinline]] void writeStraightToTheConsole() {
    engine::Console::log("[NET] hello");
    reported = 2;
}

// Each entry and each depth of the recursion make a chain of return addresses of their own.
template <int Entry>
[[gnu::noinline]] void reportFromDepth(int depth) {
    // A call with depth 2 leaves three frames of this function on the stack, for depths 2, 1 and
    // 0, and only the innermost one logs.
    if (depth > 0) {
        reportFromDepth<Entry>(depth - 1);
    } else {
        VeskUtils::Common::Logging::VESKLogger::Log("deep");
    }
    reported = 3;
}

namespace VeskUtils::Common::Logging::test {
namespace {

using engine::LogType;

// Init runs in the constructor, so each test begins with a general file already open. Tests that
// need a clean start must reset and call Init again.
class FacadeTest : public LoggingTest {
protected:
    FacadeTest() { VESKLogger::Init(); }
};

// An engine object without content, for the calls that take a context.
struct Context : engine::Object {};

struct StackCase {
    const char* name;
    void (*report)();
    // Frames the stack keeps, innermost first.
    std::vector<std::string> keptInOrder;
    // Whether nothing comes before the first of them.
    bool opens;
};

TEST_F(FacadeTest, ARecordIsTimeTagsBlankMessageThenTheCallStackAndAnEmptyLine) {
    const StackCase cases[] = {
        {"reported",
         &reportFromOutsideTheLoggingSystem,
         {"reportFromOutsideTheLoggingSystem() (", "testing::Test::Run() ("},
         true},
        {"captured",
         &writeStraightToTheConsole,
         {"engine::Console::write(", "writeStraightToTheConsole() (", "testing::Test::Run() ("},
         false},
    };
    for (const StackCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the file that the fixture or the previous case made, so that the general file
        // holds a single record.
        VESKLoggerTestAccess::reset();
        std::filesystem::remove_all(data_.path());
        VESKLogger::Init();
        c.report();

        const std::string text = readFile(generalFile());
        const std::string head = "[03-15-42][NET] hello\n";
        ASSERT_TRUE(text.starts_with(head)) << text;
        ASSERT_TRUE(text.ends_with("\n\n")) << text;
        // The 2 stands for the closing line breaks: one ends the last frame, the other makes the
        // empty line that separates records.
        const std::string stack = text.substr(head.size(), text.size() - head.size() - 2);
        // A report must open with its caller's frame. For a captured line, other frames may come
        // before the first one listed.
        EXPECT_TRUE(!c.opens || stack.starts_with(c.keptInOrder.front())) << stack;
        std::size_t at = 0;
        for (const std::string& frame : c.keptInOrder) {
            // Each search starts where the last frame was found, so the frames must appear in the
            // listed order, with others allowed between them.
            at = stack.find(frame, at);
            ASSERT_NE(at, std::string::npos) << frame << " in\n" << stack;
        }
        // Neither logging frames, nor the capture of the stack itself, nor empty or indented lines
        // may remain in the stack.
        EXPECT_EQ(stack.find("VeskUtils::Common::Logging::"), std::string::npos) << stack;
        EXPECT_EQ(stack.find("currentCallStack"), std::string::npos) << stack;
        EXPECT_EQ(stack.find("\n\n"), std::string::npos) << stack;
        EXPECT_EQ(stack.find("\n "), std::string::npos) << stack;
    }
}

template <int... Entries>
void reportFromEveryEntryAndDepth(int depths, std::integer_sequence<int, Entries...>) {
    // The comma fold runs from left to right, so the records are written depth by depth, with the
    // entries in rising order within each depth.
    for (int depth = 0; depth < depths; ++depth) {
        (reportFromDepth<Entries>(depth), ...);
    }
}

// Eight entries at forty depths give 320 different call chains. The exact record count comes
// first, because the loops below index the records directly.
TEST_F(FacadeTest, StacksFromMorePlacesThanAreKeptAreStillWrittenInFull) {
    constexpr int kEntries = 8;
    constexpr int kDepths = 40;
    reportFromEveryEntryAndDepth(kDepths, std::make_integer_sequence<int, kEntries>());

    const std::vector<Record> records = parseRecords(readFile(generalFile()));
    ASSERT_EQ(records.size(), static_cast<std::size_t>(kEntries * kDepths));
    for (int depth = 0; depth < kDepths; ++depth) {
        for (int entry = 0; entry < kEntries; ++entry) {
            // Follows the order of writing: depth 2 of entry 3 is record 2 * 8 + 3 = 19.
            const std::vector<std::string>& stack = records[depth * kEntries + entry].stack;
            const std::string frame = "void reportFromDepth<" + std::to_string(entry) + ">(int) (";
            // An exact count shows that no stack was cut short or mistaken for another. Record 19
            // must hold three frames of reportFromDepth<3>, and depth 39 must hold forty.
            EXPECT_EQ(std::count_if(stack.begin(), stack.end(),
                                    [&](const std::string& f) { return f.starts_with(frame); }),
                      depth + 1)
                << frame << depth;
        }
    }
}

// The same report as seen in two places: the line in the file, without its time, and the console
// entry with its type and text.
struct ReportCase {
    const char* name;
    std::function<void()> report;
    std::string fileLine;
    LogType consoleType;
    std::string consoleText;
};

// In the file, tags are in upper case and the level tag comes first, unless the caller has already
// given it. LogError("x", "net") is filed as "[ERROR][NET] x", while the tags save and WARNING
// keep their order as "[SAVE][WARNING] w". The console shows the caller's tags as typed and gets
// no added level tag, since its entry type carries the level.
TEST_F(FacadeTest, EachReportReachesTheFileWithUpperCaseTagsAndTheConsoleWithTagsAsGiven) {
    Context context;
    // Two cases share this exception. The file line names its type before the message, while the
    // console gets the message alone, even when a tag was given.
    const std::exception_ptr diskFull = std::make_exception_ptr(engine::IOError("disk full"));
    const ReportCase cases[] = {
        {"plain log", [] { VESKLogger::Log("plain"); }, "plain", LogType::Log, "plain"},
        {"error with a tag", [] { VESKLogger::LogError("x", "net"); }, "[ERROR][NET] x",
         LogType::Error, "[net] x"},
        {"error already tagged ERROR", [] { VESKLogger::LogError("x", "ERROR"); }, "[ERROR] x",
         LogType::Error, "[ERROR] x"},
        {"warning", [] { VESKLogger::LogWarning("w"); }, "[WARNING] w", LogType::Warning, "w"},
        {"warning with its level tag second",
         [] {
             VESKLogger::LogWarning("w", {"save", "WARNING"});
         },
         "[SAVE][WARNING] w", LogType::Warning, "[save][WARNING] w"},
        {"several tags",
         [] {
             VESKLogger::Log("m", {"a", "b"});
         },
         "[A][B] m", LogType::Log, "[a][b] m"},
        {"more tags than a report keeps in place",
         [] {
             VESKLogger::Log("m", {"a", "b", "c", "d", "e"});
         },
         "[A][B][C][D][E] m", LogType::Log, "[a][b][c][d][e] m"},
        {"tags as an array",
         [] {
             // CRITICAL does not count as the level tag of an error, so ERROR is still put in
             // front.
             VESKLogger::LogError("x", TagArray{"net", "CRITICAL"});
         },
         "[ERROR][NET][CRITICAL] x", LogType::Error, "[net][CRITICAL] x"},
        {"text made for the call", [] { VESKLogger::Log(std::string("made ") + "here", "ui"); },
         "[UI] made here", LogType::Log, "[ui] made here"},
        {"empty message object", [] { VESKLogger::LogWarning(Message()); }, "[WARNING] null",
         LogType::Warning, "null"},
        {"null message", [] { VESKLogger::Log(nullptr); }, "null", LogType::Log, "null"},
        {"null text", [] { VESKLogger::LogError(static_cast<const char*>(nullptr)); },
         "[ERROR] null", LogType::Error, "null"},
        {"number", [] { VESKLogger::Log(1.25); }, "1.25", LogType::Log, "1.25"},
        {"with a context", [&] { VESKLogger::LogWarning("c", context, "ui"); }, "[WARNING][UI] c",
         LogType::Warning, "[ui] c"},
        {"exception", [&] { VESKLogger::LogException(diskFull, "save"); },
         "[EXCEPTION][SAVE] engine::IOError: disk full", LogType::Exception, "disk full"},
        {"exception with a context", [&] { VESKLogger::LogException(diskFull, context); },
         "[EXCEPTION] engine::IOError: disk full", LogType::Exception, "disk full"},
    };
    std::vector<std::string> expectedFile;
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The console is cleared for each case, but the file keeps growing. Its lines are
        // therefore gathered and compared once, after the loop.
        console_.clear();
        c.report();
        const auto entries = console_.entries();
        // Stops the test here if nothing was written, since the next lines read the first entry.
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].type, c.consoleType);
        EXPECT_EQ(entries[0].message, c.consoleText);
        expectedFile.push_back(c.fileLine);
    }
    EXPECT_EQ(generalLines(), expectedFile);
}

struct CaptureCase {
    const char* name;
    std::function<void()> write;
    std::string fileLine;
};

// Assertions and exceptions get two tags, ERROR and then their own kind. A captured exception
// therefore differs from one given to LogException, which is filed under EXCEPTION alone and with
// its type name.
TEST_F(FacadeTest, ConsoleLinesAreCapturedOnceWithTheirLevelTagsAndNotEchoedAgain) {
    const CaptureCase cases[] = {
        {"log", [] { engine::Console::log("l"); }, "l"},
        {"warning", [] { engine::Console::warning("w"); }, "[WARNING] w"},
        {"error", [] { engine::Console::error("e"); }, "[ERROR] e"},
        {"assertion", [] { engine::Console::assertion(false, "a"); }, "[ERROR][ASSERT] a"},
        {"exception", [] { engine::Console::exception(std::runtime_error("boom")); },
         "[ERROR][EXCEPTION] boom"},
    };
    std::vector<std::string> expectedFile;
    for (const CaptureCase& c : cases) {
        SCOPED_TRACE(c.name);
        console_.clear();
        c.write();
        // A second entry would mean that the captured line had been echoed back to the console.
        EXPECT_EQ(console_.entries().size(), 1u);
        expectedFile.push_back(c.fileLine);
    }
    EXPECT_EQ(generalLines(), expectedFile);
}

// Reports are echoed to the console and console lines are captured into the file, so each way
// could feed the other. One record and one entry for each text show that neither does.
TEST_F(FacadeTest, AReportReachesTheFileOnceAndAConsoleLineIsWrittenOnceAndNotEchoed) {
    VESKLogger::Log("through the facade");
    engine::Console::log("straight to the console");

    EXPECT_EQ(generalLines(),
              (std::vector<std::string>{"through the facade", "straight to the console"}));
    EXPECT_EQ(console_.count("through the facade"), 1u);
    EXPECT_EQ(console_.count("straight to the console"), 1u);
}

// A null exception_ptr holds nothing to describe, so the call leaves neither a console entry nor a
// record, even with a tag.
TEST_F(FacadeTest, ANullExceptionWritesNothing) {
    VESKLogger::LogException(nullptr, "save");

    EXPECT_TRUE(console_.entries().empty());
    EXPECT_TRUE(readFile(generalFile()).empty());
}

TEST_F(FacadeTest, TwoInitsLeaveTheConsoleAndFileLoggersAndOneGeneralFile) {
    // The fixture has already called Init once, so this is the second call. It must not add
    // loggers or open a file with a suffix.
    VESKLogger::Init();

    const auto loggers = VESKLogger::Instance().Loggers();
    ASSERT_EQ(loggers.size(), 2u);
    EXPECT_NE(dynamic_cast<DefaultLogger*>(loggers[0]), nullptr);
    EXPECT_EQ(loggers[1], &VESKLogger::Instance().FileLogger());
    EXPECT_EQ(fileNames(), std::vector<std::string>{std::string(kStem) + ".log"});
}

TEST_F(FacadeTest, RemovingTheDefaultLoggerWarnsThenStopsEchoesButCaptureGoesOn) {
    VESKLogger::RemoveLogger<DefaultLogger>();
    // Drops the warning about the removal, so that the count below concerns the later calls.
    console_.clear();
    VESKLogger::Log("quiet");
    engine::Console::warning("captured");

    // The echo came from the removed logger. The file logger is still registered and goes on
    // taking both reports and captured lines.
    EXPECT_EQ(console_.count("quiet"), 0u);
    EXPECT_EQ(generalLines(), (std::vector<std::string>{"[WARNING] Removing default logger",
                                                        "[WARNING] Removing default logger",
                                                        "quiet", "[WARNING] captured"}));
    ASSERT_EQ(VESKLogger::Instance().Loggers().size(), 1u);
}

// Loggers are called in the order of registration. The console and file loggers come before the
// thrower and have handled x by then, while the one behind it gets nothing.
TEST_F(FacadeTest, ALoggerThatThrowsEndsTheWalkAndTheReporterGetsTheError) {
    auto thrower = std::make_unique<RecordingLogger>();
    thrower->throws = true;
    VESKLogger::RegisterLogger(std::move(thrower));
    auto after = std::make_unique<RecordingLogger>();
    // The reference stays valid after the move, because only the pointer changes hands and the
    // logger stays where it is.
    const RecordingLogger& afterThrower = *after;
    VESKLogger::RegisterLogger(std::move(after));

    EXPECT_THROW(VESKLogger::Log("x"), std::runtime_error);

    EXPECT_EQ(console_.count("x"), 1u);
    EXPECT_EQ(generalLines(), std::vector<std::string>{"x"});
    EXPECT_TRUE(afterThrower.received.empty());
}

TEST_F(FacadeTest, AnAdoptedLoggerGetsReportsAndCapturesInRegistrationOrder) {
    auto owned = std::make_unique<RecordingLogger>();
    RecordingLogger& logger = *owned;
    VESKLogger::RegisterLogger(std::move(owned));

    VESKLogger::Log("reported");
    engine::Console::error("captured");

    // A report without tags arrives as plain text, whereas a captured error already carries its
    // level tag.
    EXPECT_EQ(logger.received, (std::vector<std::string>{"reported", "[ERROR] captured"}));
    EXPECT_EQ(VESKLogger::Instance().Loggers().back(), &logger);
    // An empty pointer is refused with an exception, not with a console complaint as a double
    // registration is.
    EXPECT_THROW(VESKLogger::RegisterLogger(std::unique_ptr<AbstractLogger>()),
                 engine::ArgumentNullError);
}

TEST_F(FacadeTest, WhenTheApplicationQuitsTheLogFileClosesAndLaterReportsAreSkipped) {
    VESKLogger::Log("before");
    { engine::HeadlessDriver quitsWhenDestroyed; }
    // Destroying the driver above ends the application, which disposes the file writer. The
    // console logger still works, so this report is seen there but never filed.
    VESKLogger::Log("after");

    EXPECT_TRUE(VESKLogger::Instance().FileLogger().DefaultFileWriter().IsDisposed());
    EXPECT_EQ(generalLines(), std::vector<std::string>{"before"});
    EXPECT_EQ(console_.count("after"), 1u);
}

}  // namespace
}  // namespace VeskUtils::Common::Logging::test
