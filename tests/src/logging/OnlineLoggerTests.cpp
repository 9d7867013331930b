#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "src/logging/OnlineLoggerCrypto.h"
#include "src/logging/Utf8Text.h"
#include "tests/src/logging/OnlineLoggerFixture.h"

namespace VeskUtils::Common::Logging::test {
namespace {

TEST_F(OnlineLoggerTest, TheInternalLoggerIsMadeOnceOnAHiddenPersistentHost) {
    OnlineLogger::InitializeInternalLogger();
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
    EXPECT_TRUE(console_.messages(engine::LogType::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(Reports, OnlineLoggerTags, testing::ValuesIn(kTagCases),
                         [](const auto& info) { return std::string(info.param.name); });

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
    ASSERT_GT(full.size(), 3u);

    const std::vector<std::string> dropped = lines(stackAt(2));
    EXPECT_EQ(dropped, std::vector<std::string>(full.begin() + 2, full.end()));
    EXPECT_EQ(lines(stackAt(static_cast<int>(full.size()))), full);
    EXPECT_EQ(lines(stackAt(-1)), full);
}

TEST(OnlineLoggerCrypto, AnEmptyBatchTextIsAnArgumentError) {
    const OnlineLoggerCrypto crypto(engine::Secret("MDEyMzQ1Njc4OWFiY2RlZmdoaWprbG1ub3BxcnN0dXY="),
                                    engine::Secret("aXYtb2YtMTYtYnl0ZXMhIQ=="));
    try {
        crypto.EncryptBatch("");
        FAIL() << "no error";
    } catch (const engine::ArgumentError& e) {
        EXPECT_STREQ(e.what(),
                     "The string which needs to be encrypted can not be null. (Parameter "
                     "'originalString')");
    }
}

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::string text;
};

void PrintTo(const Utf8Case& c, std::ostream* os) {
    *os << c.name;
}

#define FFFD "\xEF\xBF\xBD"
const Utf8Case kUtf8Cases[] = {
    {"Ascii", "plain text", "plain text"},
    {"ValidMultiByte", "\xC8\x99\xE2\x82\xAC\xF0\x9F\x98\x80",
     "\xC8\x99\xE2\x82\xAC\xF0\x9F\x98\x80"},
    {"StrayContinuation",
     "a\x80"
     "b",
     "a" FFFD "b"},
    {"ByteThatNeverStartsASequence", "\xC0\xFF\xF5", FFFD FFFD FFFD},
    {"OverlongSlashIsTwoParts", "\xC0\xAF", FFFD FFFD},
    {"OverlongThreeByteForm", "\xE0\x80\xAF", FFFD FFFD FFFD},
    {"EncodedSurrogate", "\xED\xA0\x80", FFFD FFFD FFFD},
    {"AboveTheLastCodePoint", "\xF4\x90\x80\x80", FFFD FFFD FFFD FFFD},
    {"SequenceCutShortIsOnePart", "\xE2\x82(", FFFD "("},
    {"TruncatedAtTheEnd", "x\xF0\x9F\x98", "x" FFFD},
    // The example of the Unicode standard for substituting maximal subparts.
    {"UnicodeExample", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
     "a" FFFD FFFD FFFD "b" FFFD "c" FFFD FFFD "d"},
};
#undef FFFD

class Utf8Replacement : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Replacement, EachIllFormedPartBecomesOneReplacementCharacter) {
    EXPECT_EQ(replaceInvalidUtf8(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Bytes, Utf8Replacement, testing::ValuesIn(kUtf8Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace VeskUtils::Common::Logging::test
