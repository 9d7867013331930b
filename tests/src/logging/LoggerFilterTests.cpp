/*
 * Puts one table of tag lists and capture flags to three loggers through CanHandle, so their rules
 * can be compared row by row: a filtered logger, an unfiltered one and the console logger. A
 * second test empties the filter after construction.
 */
#include <gtest/gtest.h>

#include "src/logging/DefaultLogger.h"
#include "tests/src/logging/TestLoggers.h"

namespace VeskUtils::Common::Logging::test {
namespace {

struct HandleCase {
    TagArray tags;
    bool isCapture;
    bool filtered;
    bool unfiltered;
    bool console;
};

TEST(LoggerFilter, EachKindOfLoggerTakesWhatItsRuleSays) {
    RecordingFilteredLogger filtered(TagArray{"SAVE_FILE", "NET"});
    RecordingLogger unfiltered;
    DefaultLogger console;
    // One shared tag is enough: {"CRITICAL", "NET"} passes the filter through NET, while
    // "save_file" fails because case counts. In the last two rows the capture flag turns away the
    // console only.
    const HandleCase cases[] = {
        {{}, false, false, true, true},
        {{"SAVE_FILE"}, false, true, true, true},
        {{"save_file"}, false, false, true, true},
        {{"CRITICAL", "NET"}, false, true, true, true},
        {{"SAVE_FILE"}, true, true, true, false},
        {{"WARNING"}, true, false, true, false},
    };
    for (const HandleCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.tags) + (c.isCapture ? " captured" : ""));
        EXPECT_EQ(filtered.CanHandle(c.tags, c.isCapture), c.filtered);
        EXPECT_EQ(unfiltered.CanHandle(c.tags, c.isCapture), c.unfiltered);
        EXPECT_EQ(console.CanHandle(c.tags, c.isCapture), c.console);
    }
}

TEST(LoggerFilter, AFilteredLoggerWhoseTagsAreEmptiedTakesNothingMore) {
    RecordingFilteredLogger filtered(TagArray{"SAVE_FILE"});
    filtered.SetHandledTags({});

    EXPECT_FALSE(filtered.CanHandle({"SAVE_FILE"}, false));
    EXPECT_TRUE(filtered.HandledTags().empty());
}

}  // namespace
}  // namespace VeskUtils::Common::Logging::test
