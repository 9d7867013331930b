/*
 * Follows records from WriteLog to the loopback server and checks what arrives there. Each test
 * first settles the enable switch, the marker file or the stored preference, then initializes the
 * internal logger, since these decide whether it sends and under which identity. Batches are then
 * split, deciphered and compared with what was queued, including signature, order and text
 * encoding. Tests that expect silence run frames for a few seconds before they look at the
 * requests.
 */
#include <unistd.h>

#include <fstream>
#include <regex>
#include <thread>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/Hex.h"
#include "engine/crypto/Hmac.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SettingsFile.h"
#include "engine/scene/Json.h"
#include "tests/src/logging/LoggingFixture.h"
#include "tests/src/logging/OnlineLoggerFixture.h"

namespace VeskUtils::Common::Logging::test {
namespace {

struct SwitchCase {
    const char* name;
    vesk::test::HttpReply reply;
    bool sends;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the case's name instead of
// its raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

// Blanks around the "1" are ignored, but the body alone does not decide: the last row answers "1"
// with status 500 and must leave sending off.
const SwitchCase kSwitchCases[] = {
    {"OneWithALineBreak", {200, "OK", {}, "1\n", {}}, true},
    {"OneWithBlanksAround", {200, "OK", {}, " \t1\r\n", {}}, true},
    {"Zero", {200, "OK", {}, "0", {}}, false},
    {"TrueIsNotOne", {200, "OK", {}, "true", {}}, false},
    {"ServerError", {500, "Internal Server Error", {}, "1", {}}, false},
};

class EnableSwitch : public OnlineLoggerTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(EnableSwitch, SendingStartsOnlyWhenTheSiteAnswersOne) {
    setSwitchReply(GetParam().reply);
    engine::Ref<InternalOnlineLogger> logger = initAndWaitForTheSwitch();
    ASSERT_TRUE(logger);
    // Queued in every case, so a missing batch is due to the switch and not to an empty queue.
    logger->WriteLog("queued", {"SAVE_FILE"}, LogLevel::ERROR, "");
    runForSeconds(2.5);

    const std::vector<std::string> expectedInfo{GetParam().sends ? "Start online logging"
                                                                 : "Online logging is disabled"};
    EXPECT_EQ(infoLines(), expectedInfo);
    EXPECT_EQ(logger->CanSend(), GetParam().sends);
    EXPECT_EQ(batchRequests().size(), GetParam().sends ? 1u : 0u);
    const auto requests = server_.requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/uploads/LOGGER");
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Answers, EnableSwitch, testing::ValuesIn(kSwitchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnlineLoggerTest, AnUnreachableSiteLeavesSendingOff) {
    std::filesystem::create_directories(content_ / "settings");
    std::ofstream(content_ / "settings" / "product.json")
        << R"({"webSite": "http://127.0.0.1:)" << vesk::test::LoopbackHttpServer::refusingPort()
        << R"(", "apiBase": "http://127.0.0.1:1", "logCipherKey": "", "logCipherIv": "",
              "logSigningSecret": ""})";
    // The fixture's constructor has already written other settings; without this call a cached
    // copy of them could still be used.
    engine::SettingsFile::forgetAll();

    engine::Ref<InternalOnlineLogger> logger = initAndWaitForTheSwitch();

    EXPECT_EQ(infoLines(), std::vector<std::string>{"Online logging is disabled"});
    EXPECT_FALSE(logger->CanSend());
}

// Does not use initAndWaitForTheSwitch, because neither switch message is expected and the helper
// would step through all of its 1200 frames.
TEST_F(OnlineLoggerTest, WithTheMarkerFileNoRequestOfAnyKindIsMade) {
    std::ofstream(appData_ / "VESK_DISABLE_LOGGING").flush();
    OnlineLogger::InitializeInternalLogger();
    engine::Ref<InternalOnlineLogger> logger = InternalOnlineLogger::Instance();
    logger->WriteLog("queued", {"SAVE_FILE"}, LogLevel::ERROR, "");

    runForSeconds(3);

    EXPECT_TRUE(server_.requests().empty());
    EXPECT_FALSE(logger->CanSend());
    EXPECT_TRUE(infoLines().empty());
}

// The plain text of a batch as the service reads it, built from the values the records carry.
std::string expectedRecordJson(const engine::Json& sent, const std::string& uuid,
                               const std::string& message, const std::string& tags, int level,
                               const std::string& stackTrace) {
    // Spelled out as text so that field order and escaping are compared too, which a comparison of
    // parsed objects would miss. The time stamp and NOnce differ from run to run, so they are
    // copied from the sent record and checked separately. Message, tags and stack trace must be
    // passed in already escaped for JSON.
    return R"({"uuid":")" + uuid + R"(","productID":"","message":")" + message + R"(","tags":)" +
           tags + R"(,"level":)" + std::to_string(level) + R"(,"stackTrace":")" + stackTrace +
           R"(","PID":)" + std::to_string(getpid()) + R"(,"timestamp":)" +
           std::to_string(sent["timestamp"].get<std::int64_t>()) + R"(,"NOnce":")" +
           sent["NOnce"].get<std::string>() + R"("})";
}

// Checks one batch from the outside in: the request, the shape of its body, the deciphered text
// and finally the signature.
TEST_F(OnlineLoggerTest, TwoRecordsQueuedWithinASecondGoOutAsOneSignedEncipheredRequest) {
    engine::Preferences::setString("OnlineLogger", "install,5f0c2a64-8d1e-4b7a-9c3f-2e6d8a1b4c70");
    engine::Ref<InternalOnlineLogger> logger = initAndWaitForTheSwitch();
    ASSERT_TRUE(logger->CanSend());
    logger->WriteLog("first \"quoted\"", {"SAVE_FILE"}, LogLevel::ERROR, "at one\nat two");
    logger->WriteLog("second", {"SAVE_FILE", "CRITICAL"}, LogLevel::CRITICAL, "");

    ASSERT_TRUE(runUntil([this] { return !batchRequests().empty(); }));
    // Keeps running after the first batch, so that a second request would show up in the count
    // below.
    runForSeconds(2.5);

    const auto batches = batchRequests();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].method, "POST");
    EXPECT_EQ(batches[0].headers.at("content-type"), "text/plain");
    const std::string& body = batches[0].body;
    // Base64's '+', '/' and '=' may appear only percent-encoded. The 64 hex digits are the 32
    // bytes of an HMAC-SHA256.
    EXPECT_TRUE(std::regex_match(body, std::regex("[A-Za-z0-9%]+;[0-9a-f]{64}"))) << body;

    const BatchParts parts = splitBatchBody(body);
    const std::string plain = decipherBatch(parts.cipherText);
    const engine::Json sent = engine::Json::parse(plain);
    ASSERT_EQ(sent["logs"].size(), 2u);
    const std::string uuid = "5f0c2a64-8d1e-4b7a-9c3f-2e6d8a1b4c70";
    // The raw strings keep their backslashes, so a quote or line break in the input must appear
    // here as \" or \n. ERROR is sent as 3 and CRITICAL as 2.
    EXPECT_EQ(plain, R"({"logs":[)" +
                         expectedRecordJson(sent["logs"][0], uuid, R"(first \"quoted\")",
                                            R"(["SAVE_FILE"])", 3, R"(at one\nat two)") +
                         "," +
                         expectedRecordJson(sent["logs"][1], uuid, "second",
                                            R"(["SAVE_FILE","CRITICAL"])", 2, "") +
                         "]}");
    for (const auto& record : sent["logs"]) {
        EXPECT_TRUE(
            std::regex_match(record["NOnce"].get<std::string>(), std::regex("[0-9]{1,10}")));
        // Ten digits can exceed an int, hence stoll. The largest value accepted is one below the
        // 32-bit maximum of 2147483647.
        EXPECT_LE(std::stoll(record["NOnce"].get<std::string>()), 2147483646);
        EXPECT_GT(record["timestamp"].get<std::int64_t>(), 0);
    }

    // The signature covers the Base64 text as it is before percent-encoding, not the plain text.
    // Its key is the secret with the ill-formed bytes already replaced; signing with the raw bytes
    // would give another result.
    const engine::Bytes signature = engine::hmacSha256(
        engine::asBytes(kSigningKeyAsTheServiceReadsIt), engine::asBytes(parts.cipherText));
    EXPECT_EQ(parts.signature, engine::toHex(signature));
}

TEST_F(OnlineLoggerTest, RecordsQueuedFromManyThreadsArriveWholeEachThreadInItsOrder) {
    engine::Ref<InternalOnlineLogger> logger = initAndWaitForTheSwitch();
    ASSERT_TRUE(logger->CanSend());
    constexpr int kThreads = 4;
    constexpr int kRecords = 25;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The loop variable t is copied because it changes while the thread runs. The logger can
        // be taken by reference because the threads are joined before it goes out of scope.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kRecords; ++i) {
                logger->WriteLog(std::to_string(t) + ":" + std::to_string(i), {}, LogLevel::INFO,
                                 "");
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }

    // No frame is stepped until all threads are joined, so the first batch is expected to hold all
    // 4 * 25 = 100 records.
    ASSERT_TRUE(runUntil([this] { return !batchRequests().empty(); }));

    const engine::Json sent =
        engine::Json::parse(decipherBatch(splitBatchBody(batchRequests()[0].body).cipherText));
    // Holds the record number due next from each thread. Threads may interleave freely, but "2:7"
    // is right only when next[2] is 7, which then becomes 8.
    std::vector<int> next(kThreads, 0);
    ASSERT_EQ(sent["logs"].size(), static_cast<std::size_t>(kThreads * kRecords));
    for (const auto& record : sent["logs"]) {
        const std::string message = record["message"].get<std::string>();
        const int thread = std::stoi(message.substr(0, message.find(':')));
        EXPECT_EQ(message, std::to_string(thread) + ":" + std::to_string(next[thread]++));
    }
}

TEST_F(OnlineLoggerTest, AMessageThatIsNotUtf8IsSentWithAReplacementCharacter) {
    engine::Ref<InternalOnlineLogger> logger = initAndWaitForTheSwitch();
    // The space after \xFF also ends the hex escape, which would otherwise take in the 'b' of
    // "byte".
    logger->WriteLog("bad \xFF byte", {}, LogLevel::WARNING, "");

    ASSERT_TRUE(runUntil([this] { return !batchRequests().empty(); }));

    const engine::Json sent =
        engine::Json::parse(decipherBatch(splitBatchBody(batchRequests()[0].body).cipherText));
    EXPECT_EQ(sent["logs"][0]["message"], "bad \xEF\xBF\xBD byte");
}

// The facade of the run, dropped after the test.
class OnlineLoggerWithFacadeTest : public OnlineLoggerTest {
protected:
    // Runs before the base destructor and before the fixture's members are destroyed, so the
    // facade and its loggers go while the server and driver still exist.
    ~OnlineLoggerWithFacadeTest() override { VESKLoggerTestAccess::reset(); }
};

TEST_F(OnlineLoggerWithFacadeTest, ReportsTaggedSaveFileReachTheOnlineLoggerButQueueNothing) {
    VESKLogger::Init();
    engine::Ref<InternalOnlineLogger> logger = initAndWaitForTheSwitch();
    ASSERT_TRUE(logger->CanSend());
    // Made only after the internal logger is initialized; one made earlier would have no handled
    // tags.
    auto online = std::make_unique<OnlineLogger>();
    // Ownership moves to the facade below, so this reference is the test's way to the logger and
    // is valid only while the facade keeps it.
    OnlineLogger& registered = *online;
    VESKLogger::RegisterLogger(std::move(online));

    VESKLogger::LogError("save failed", {"SAVE_FILE", "CRITICAL"});
    VESKLogger::Log("flushing", "SAVE_FILE");
    VESKLogger::LogException(std::make_exception_ptr(std::runtime_error("boom")), "SAVE_FILE");
    // As long as the wait in which the EnableSwitch test expects a queued record to arrive, so an
    // empty result means that nothing was queued.
    runForSeconds(2.5);

    EXPECT_EQ(registered.HandledTags(), TagArray{"SAVE_FILE"});
    EXPECT_TRUE(batchRequests().empty());
}

struct IdentityCase {
    const char* name;
    std::optional<std::string> stored;
    std::optional<std::string> uuid;  // nullopt: a new GUID
};

void PrintTo(const IdentityCase& c, std::ostream* os) {
    *os << c.name;
}

// The identity is the second comma-separated part, and later parts are ignored. A value without a
// comma counts like a missing preference.
const IdentityCase kIdentityCases[] = {
    {"SecondPartOfThree", "install,abc-123,extra", "abc-123"},
    {"SecondPartOfTwo", "install,abc-123", "abc-123"},
    {"NoPreference", std::nullopt, std::nullopt},
    {"NoSecondPart", "install", std::nullopt},
};

class Identity : public OnlineLoggerTest, public testing::WithParamInterface<IdentityCase> {};

TEST_P(Identity, ComesFromTheStoredPreferenceOrIsANewGuid) {
    if (GetParam().stored) {
        // Must come before the initialization below for the logger to find it.
        engine::Preferences::setString("OnlineLogger", *GetParam().stored);
    }
    OnlineLogger::InitializeInternalLogger();
    const std::string uuid = InternalOnlineLogger::Instance()->UUID();
    if (GetParam().uuid) {
        EXPECT_EQ(uuid, *GetParam().uuid);
    } else {
        // The pattern is that of a version 4 GUID: the third group starts with 4 and the fourth
        // with 8, 9, a or b.
        EXPECT_TRUE(std::regex_match(
            uuid,
            std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
            << uuid;
    }
    EXPECT_EQ(InternalOnlineLogger::Instance()->ProductID(), "");
}

INSTANTIATE_TEST_SUITE_P(Preference, Identity, testing::ValuesIn(kIdentityCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace VeskUtils::Common::Logging::test
