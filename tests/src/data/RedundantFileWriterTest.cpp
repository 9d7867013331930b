/*
 * Checks the writer that retries across frames, once with a write that succeeds and once with one
 * that cannot. Each test issues its write, then steps the headless driver, because retries run
 * only as frames pass. The captured console shows what happened in between.
 */
#include "engine/backend/headless/HeadlessDriver.h"
#include "src/data/RedundantFileWriter.h"
#include "tests/src/data/SaveFileFixture.h"

namespace VeskUtils::Data::test {
namespace {

class RedundantFileWriterTest : public SaveFileFixture {
protected:
    engine::HeadlessDriver driver_;
};

TEST_F(RedundantFileWriterTest, VerifiedWriteStopsAtTheFirstMatch) {
    const auto path = (data_.path() / "out.json").string();
    RedundantFileWriter::getInstance().WriteFile(path, R"({"a":"1"})", true, true, 0);
    EXPECT_EQ(decipher(readAll(path)), R"({"a":"1"})");
    // Six frames are enough for a failed write to use up its retries, so a quiet console means
    // none was pending.
    driver_.step(6);
    EXPECT_TRUE(console_.messages(engine::LogType::Warning).empty());
    EXPECT_TRUE(console_.messages(engine::LogType::Error).empty());
}

TEST_F(RedundantFileWriterTest, WriteThatNeverMatchesTriesFiveTimesOneFrameApart) {
    const auto path = (data_.path() / "missing-folder" / "out.json").string();
    RedundantFileWriter& writer = RedundantFileWriter::getInstance();
    writer.WriteFile(path, "{}", false, false, 0);
    std::vector<std::size_t> warningsPerFrame;
    for (int frame = 0; frame < 6; ++frame) {
        driver_.step();
        warningsPerFrame.push_back(console_.messages(engine::LogType::Warning).size());
    }
    std::vector<std::string> expected;
    // The limit is 3, so retries 0 to 3 give four warnings; the fifth attempt logs the error
    // instead.
    for (int retry = 0; retry <= RedundantFileWriter::MAX_RETRY_COUNT; ++retry) {
        expected.push_back("Write to: " + path +
                           " failed temporaraly, will retry next frame.(retry count: " +
                           std::to_string(retry) + ")");
    }
    EXPECT_EQ(console_.messages(engine::LogType::Warning), expected);
    EXPECT_EQ(console_.messages(engine::LogType::Error),
              std::vector<std::string>{"Write to: " + path + " failed permenantly!"});
    // The first retry runs at the end of the frame of the call, each further one a frame later.
    EXPECT_EQ(warningsPerFrame, (std::vector<std::size_t>{2, 3, 4, 4, 4, 4}));
    // The writer is a shared instance, so an abandoned write left in its list would outlast this
    // test.
    EXPECT_TRUE(writer.writes().empty());
}

}  // namespace
}  // namespace VeskUtils::Data::test
