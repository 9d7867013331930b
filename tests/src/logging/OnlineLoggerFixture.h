#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/crypto/Bytes.h"
#include "src/logging/InternalOnlineLogger.h"
#include "src/logging/OnlineLogger.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempDir.h"

namespace VeskUtils::Common::Logging {

// Lets each test start with the internal logger not yet initialized, as a new run does.
class OnlineLoggerTestAccess {
public:
    static void reset() { OnlineLogger::_internalLoggerInitialized = false; }
};

namespace test {

// The keys the test settings share with the "log service" of the tests. The signing secret holds
// bytes that are not valid UTF-8.
inline const std::string kCipherKey = "0123456789abcdefghijklmnopqrstuv";
inline const std::string kCipherIv = "iv-of-16-bytes!!";
extern const std::string kSigningSecret;
// What the service makes of the signing secret: each ill-formed part read as U+FFFD.
extern const std::string kSigningKeyAsTheServiceReadsIt;

// The batch request split into its parts.
struct BatchParts {
    std::string cipherText;  // Base64, percent-decoded
    std::string signature;
};
BatchParts splitBatchBody(const std::string& body);
std::string decipherBatch(const std::string& cipherText);

// A headless run whose product settings point the site and the API at a loopback server, with
// fresh data, application-data and preference folders. The server answers the enable switch with
// `switchReply` and every batch with 200.
class OnlineLoggerTest : public ::testing::Test {
protected:
    OnlineLoggerTest();
    ~OnlineLoggerTest() override;

    void setSwitchReply(vesk::test::HttpReply reply);
    // Steps frames until the condition holds, letting web answers arrive between frames.
    bool runUntil(const std::function<bool()>& condition, int maxFrames = 1200);
    void runForSeconds(double seconds);
    std::vector<vesk::test::HttpRequestRecord> batchRequests() const;
    std::vector<std::string> infoLines() const { return console_.messages(engine::LogType::Log); }
    engine::Ref<InternalOnlineLogger> initAndWaitForTheSwitch();

    vesk::test::TempDir content_;
    vesk::test::TempDir data_;
    vesk::test::TempDir appData_;
    vesk::test::ConsoleCapture console_;
    mutable std::mutex replyMutex_;
    vesk::test::HttpReply switchReply_;
    vesk::test::LoopbackHttpServer server_;
    engine::HeadlessDriver driver_;
};

}  // namespace test
}  // namespace VeskUtils::Common::Logging
