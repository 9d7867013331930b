/*
 * Checks file writers that are registered beside the default one. Such a writer gets the records
 * that match its tags in a file of its own, while the general file receives those records as well.
 * The tests cover registration by type and by factory, removal, refusal and disposal, and read the
 * files back to see where each record went.
 */
#include <gtest/gtest.h>

#include "tests/src/logging/LoggingFixture.h"
#include "tests/src/logging/TestWriter.h"

namespace VeskUtils::Common::Logging::test {
namespace {

using Names = std::vector<std::string>;

class FileWriterTest : public LoggingTest {
protected:
    FileWriterTest() { VESKLogger::Init(); }
    // Builds the name a writer gives its file under the fixture's clock: NET becomes
    // NET_18-12-2026-03-15-42.log.
    std::filesystem::path fileOf(const std::string& base) const {
        return data_ / (base + "_18-12-2026-03-15-42.log");
    }
};

TEST_F(FileWriterTest, ACustomWriterTakesTheReportsOfItsTagsBesideTheGeneralFile) {
    VESKLogger::RegisterFileWriter<NetWriter>();

    VESKLogger::Log("x", "NET");
    VESKLogger::LogError("y", "net");
    VESKLogger::Log("z");

    // The second report carries ERROR as well as NET and is expected in the general file alone.
    EXPECT_EQ(recordLines(fileOf("NET")), Names{"[NET] x"});
    EXPECT_EQ(generalLines(), (Names{"[NET] x", "[ERROR][NET] y", "z"}));
}

TEST_F(FileWriterTest, ACapturedConsoleLineReachesTheWriterOfItsLevelTag) {
    // The base name is handed to the factory, which builds the writer. Capture gives console
    // errors the tag ERROR, so the first line below matches this writer and the warning does not.
    VESKLogger::RegisterFileWriter<std::string, TestWriter>("ERRORS", [](const std::string& base) {
        return std::make_unique<TestWriter>(
            WriterSetup{.baseName = base, .tags = std::set<std::string>{"ERROR"}});
    });

    engine::Console::error("broken");
    engine::Console::warning("odd");

    EXPECT_EQ(recordLines(fileOf("ERRORS")), Names{"[ERROR] broken"});
    EXPECT_EQ(generalLines(), (Names{"[ERROR] broken", "[WARNING] odd"}));
}

TEST_F(FileWriterTest, AWriterTypeIsRegisteredOnceAndRemovedOnce) {
    VESKLogger::RegisterFileWriter<NetWriter>();
    console_.clear();
    // A second registration of the same type is refused with an error, and the writer already
    // there stays, as the successful removal below shows.
    VESKLogger::RegisterFileWriter<NetWriter>();
    EXPECT_EQ(console_.messages(engine::LogType::Error), Names{"File writer not registered"});

    EXPECT_TRUE(VESKLogger::RemoveFileWriter<NetWriter>());
    VESKLogger::Log("after removal", "NET");
    console_.clear();
    EXPECT_FALSE(VESKLogger::RemoveFileWriter<NetWriter>());

    EXPECT_EQ(console_.messages(engine::LogType::Error), Names{"File writer not registered"});
    // Nothing was logged with the tag between registration and removal, so a record here could
    // only have come after the removal.
    EXPECT_TRUE(readFile(fileOf("NET")).empty());
    // The default writer cannot be removed this way.
    EXPECT_FALSE(VESKLogger::RemoveFileWriter<DefaultFileWriter>());
}

TEST_F(FileWriterTest, AWriterFromANullParameterIsRefusedWithoutBeingMade) {
    bool made = false;
    VESKLogger::RegisterFileWriter<const char*, TestWriter>(nullptr, [&](const char* const&) {
        made = true;
        return std::make_unique<TestWriter>(WriterSetup{});
    });

    // The factory sets this flag, so it shows that the null parameter was refused before the
    // factory ran.
    EXPECT_FALSE(made);
    EXPECT_EQ(console_.messages(engine::LogType::Error), Names{"File writer not registered"});
}

TEST_F(FileWriterTest, DisposingTheFileLoggerClosesEveryFile) {
    VESKLogger::RegisterFileWriter<NetWriter>();
    VESKLogger::Log("open", "NET");

    // Disposing the logger closes the custom file and the general one together. The report that
    // follows is in neither.
    VESKLogger::Instance().FileLogger().Dispose();
    VESKLogger::Log("closed", "NET");

    EXPECT_EQ(recordLines(fileOf("NET")), Names{"[NET] open"});
    EXPECT_EQ(generalLines(), Names{"[NET] open"});
    EXPECT_TRUE(VESKLogger::Instance().FileLogger().DefaultFileWriter().IsDisposed());
}

}  // namespace
}  // namespace VeskUtils::Common::Logging::test
