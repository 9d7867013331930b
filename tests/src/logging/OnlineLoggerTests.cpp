/*
 * Checks the online logger without sending a batch: how its internal logger is created and found,
 * which tags it accepts, how stack traces are shortened and how encryption refuses empty text. The
 * order of calls matters in most fixture tests, because an OnlineLogger takes its state from
 * whether InitializeInternalLogger ran before it was constructed. Misuse is observed through the
 * captured console, not through exceptions, except in the encryption test.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "src/logging/OnlineLoggerCrypto.h"
#include "tests/src/logging/OnlineLoggerFixture.h"

namespace VeskUtils::Common::Logging::test {
namespace {

TEST_F(OnlineLoggerTest, TheInternalLoggerIsMadeOnceOnAHiddenPersistentHost) {
    OnlineLogger::InitializeInternalLogger();
    // The repeated call must only warn; the component count below shows that it adds no second
    // logger to the host.
    OnlineLogger::InitializeInternalLogger();

    EXPECT_TRUE(OnlineLogger::InternalLoggerInitialized());
    EXPECT_EQ(console_.messages(engine::LogType::Warning),
              std::vector<std::string>{"Internal logger already initialized"});
    engine::Ref<engine::SceneObject> host = InternalOnlineLogger::Host();
    ASSERT_TRUE(host);
    EXPECT_EQ(host->name(), "OnlineLogger");
    EXPECT_TRUE(host->hidden());
    EXPECT_EQ(host->getComponents<InternalOnlineLogger>().size(), 1u);
    EXPECT_EQ(InternalOnlineLogger::Instance().get(), host->getComponent<InternalOnlineLogger>());
}

TEST_F(OnlineLoggerTest, TheInstanceBeforeInitIsEmptyWithAnError) {
    EXPECT_FALSE(InternalOnlineLogger::Instance());
    EXPECT_EQ(console_.messages(engine::LogType::Error),
              std::vector<std::string>{"Call Init first!"});
}

TEST_F(OnlineLoggerTest, ALoggerMadeBeforeTheInternalLoggerComplainsOnceAndHandlesNothing) {
    OnlineLogger early;
    // Initializing now does not revive the early logger: its tags stay empty, and the LogError
    // call below adds no second complaint.
    OnlineLogger::InitializeInternalLogger();
    early.LogError({"SAVE_FILE"}, "lost");

    EXPECT_EQ(console_.messages(engine::LogType::Error),
              std::vector<std::string>{"InternalLogger not initialized, call "
                                       "OnlineLogger.InitializeInternalLogger() first"});
    EXPECT_TRUE(early.HandledTags().empty());
    EXPECT_FALSE(early.CanHandle({"SAVE_FILE"}, false));
}

struct TagCase {
    const char* name;
    TagArray tags;
    bool isCapture;
    bool handled;
};

void PrintTo(const TagCase& c, std::ostream* os) {
    *os << c.name;
}

// Tags are compared whole and with case, and one match among several is enough. The captured rows
// carry no SAVE_FILE tag, so they are refused.
const TagCase kTagCases[] = {
    {"SaveFile", {"SAVE_FILE"}, false, true},
    {"SaveFileAmongOthers", {"NET", "SAVE_FILE"}, false, true},
    {"AnotherWord", {"NET"}, false, false},
    {"LowerCase", {"save_file"}, false, false},
    {"NoTag", {}, false, false},
    {"CapturedError", {"ERROR"}, true, false},
    {"CapturedWarning", {"WARNING"}, true, false},
    {"CapturedLogLine", {}, true, false},
};

class OnlineLoggerTags : public OnlineLoggerTest, public testing::WithParamInterface<TagCase> {};

TEST_P(OnlineLoggerTags, OnlyReportsTaggedSaveFileReachTheLogger) {
    OnlineLogger::InitializeInternalLogger();
    OnlineLogger logger;
    EXPECT_EQ(logger.CanHandle(GetParam().tags, GetParam().isCapture), GetParam().handled);
    // Constructed after the initialization, the logger has nothing to complain about.
    EXPECT_TRUE(console_.messages(engine::LogType::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(Reports, OnlineLoggerTags, testing::ValuesIn(kTagCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Keeps empty lines: "a\n" gives "a" and "", and an empty text gives one empty line. The loop runs
// while begin <= size so that this last empty piece is still added.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> found;
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        found.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return found;
}

// Both stacks are taken from the same line, so they differ only by what is dropped.
std::string stackAt(int linesToIgnore) {
    return InternalOnlineLogger::GetFilteredStackTrace(linesToIgnore);
}

TEST(GetFilteredStackTrace, DropsTheFirstLinesOnlyWhenMoreRemain) {
    const std::vector<std::string> full = lines(stackAt(0));
    // Makes sure that lines remain after two are dropped, and that full.begin() + 2 below is
    // within the vector.
    ASSERT_GT(full.size(), 3u);

    const std::vector<std::string> dropped = lines(stackAt(2));
    EXPECT_EQ(dropped, std::vector<std::string>(full.begin() + 2, full.end()));
    // Dropping as many lines as there are would leave none, so the whole stack is returned. A
    // negative count drops nothing either.
    EXPECT_EQ(lines(stackAt(static_cast<int>(full.size()))), full);
    EXPECT_EQ(lines(stackAt(-1)), full);
}

TEST(OnlineLoggerCrypto, AnEmptyBatchTextIsAnArgumentError) {
    const OnlineLoggerCrypto crypto(engine::Secret("MDInZiA9Aal8MALmC4KuIrgvjCgjpL1cl6TwbcI8aMK="),
                                    engine::Secret("aXByf4GrOXZtYps7DPDrBL=="));
    try {
        crypto.EncryptBatch("");
        // Reached only if nothing was thrown. An exception of another type is not caught here, and
        // GoogleTest reports it as a failure.
        FAIL() << "no error";
    } catch (const engine::ArgumentError& e) {
        EXPECT_STREQ(e.what(),
                     "The string which needs to be encrypted can not be null. (Parameter "
                     "'originalString')");
    }
}

}  // namespace
}  // namespace VeskUtils::Common::Logging::test
