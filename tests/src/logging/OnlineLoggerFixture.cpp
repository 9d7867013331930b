/*
 * Plays both the web site and the log service for the online logger, and undoes the encoding of a
 * batch so that tests can read it. The constructor writes settings that lead to the loopback
 * server, then clears cached state so they take effect. Tests step frames through runUntil, which
 * lets requests finish, and pick the batches out of what the server recorded. The switch reply is
 * shared with the server's handler under replyMutex_.
 */
#include "tests/src/logging/OnlineLoggerFixture.h"

#include <fstream>

#include "engine/core/Time.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/CbcCipher.h"
#include "engine/net/WebRequestSystem.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SettingsFile.h"
#include "engine/scene/Json.h"

namespace VeskUtils::Common::Logging::test {
namespace {

// Expects a hex digit and checks nothing. Setting bit 0x20 folds case: 'F' (0x46) becomes 'f'
// (0x66), which gives 15.
int hexValue(char c) {
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

std::string percentDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs two characters after the '%'; a cut-off one is copied as it stands.
        // "%2B" gives 2 * 16 + 11 = 43, which is '+'.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string base64(const std::string& bytes) {
    return engine::base64Encode(engine::asBytes(bytes));
}

}  // namespace

// "secret-", a stray byte, a lead byte cut short by "(", a valid euro sign, an encoded surrogate,
// then plain letters up to 63 bytes.
const std::string kSigningSecret =
    "secret-\xFF\xC3(\xE2\x82\xAC\xED\xA0\x80-" + std::string(46, 'z');
// The stray byte and the cut-short lead byte become one U+FFFD each, and the surrogate's three
// bytes become three. The key grows from 63 to 73 bytes, past the 64-byte block of HMAC-SHA256, so
// HMAC hashes it first.
const std::string kSigningKeyAsTheServiceReadsIt =
    "secret-\xEF\xBF\xBD\xEF\xBF\xBD(\xE2\x82\xAC\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD-" +
    std::string(46, 'z');

BatchParts splitBatchBody(const std::string& body) {
    const std::size_t semicolon = body.find(';');
    if (semicolon == std::string::npos) {
        return {};
    }
    // Only the part before the semicolon is percent-decoded; the signature is returned as sent.
    return {percentDecode(body.substr(0, semicolon)), body.substr(semicolon + 1)};
}

std::string decipherBatch(const std::string& cipherText) {
    return engine::asText(
        engine::decryptCbc(engine::BlockCipher::Aes256, engine::asBytes(kCipherKey),
                           engine::asBytes(kCipherIv), engine::base64Decode(cipherText)));
}

// switchReply_ is declared before server_, so it exists before the handler can run and outlives
// the server.
OnlineLoggerTest::OnlineLoggerTest()
    : switchReply_{200, "OK", {}, "1\n", {}},
      server_([this](const vesk::test::HttpRequestRecord& request) {
          if (request.target == InternalOnlineLogger::kSwitchPath) {
              std::lock_guard lock(replyMutex_);
              return switchReply_;
          }
          return vesk::test::HttpReply{};
      }) {
    engine::Paths::setContent(content_.path());
    engine::Paths::setPersistentData(data_.path());
    engine::Paths::setApplicationData(appData_.path());
    std::filesystem::create_directories(content_ / "settings");
    engine::Json product = engine::Json::object();
    product["webSite"] = server_.url("/");
    product["apiBase"] = server_.url("/api");
    product["logCipherKey"] = base64(kCipherKey);
    product["logCipherIv"] = base64(kCipherIv);
    product["logSigningSecret"] = base64(kSigningSecret);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // cached settings are dropped.
    std::ofstream(content_ / "settings" / "product.json") << product.dump();
    engine::SettingsFile::forgetAll();
    engine::Preferences::reload();
    OnlineLoggerTestAccess::reset();
}

OnlineLoggerTest::~OnlineLoggerTest() {
    OnlineLoggerTestAccess::reset();
    engine::SettingsFile::forgetAll();
}

void OnlineLoggerTest::setSwitchReply(vesk::test::HttpReply reply) {
    std::lock_guard lock(replyMutex_);
    switchReply_ = std::move(reply);
}

bool OnlineLoggerTest::runUntil(const std::function<bool()>& condition, int maxFrames) {
    auto& requests = driver_.runtime().system<engine::WebRequestSystem>();
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (condition()) {
            return true;
        }
        // Waiting here keeps the frame limit from being used up while an answer is on its way.
        if (requests.inFlight() > 0) {
            requests.waitForCompletion(std::chrono::seconds(5));
        }
        driver_.step();
    }
    // The last step may have met the condition, so it is checked once more.
    return condition();
}

void OnlineLoggerTest::runForSeconds(double seconds) {
    const double end = engine::Time::realtimeSinceStartup() + seconds;
    // The result is dropped: reaching the frame limit first ends the wait without a failure.
    runUntil([end] { return engine::Time::realtimeSinceStartup() >= end; }, 100000);
}

std::vector<vesk::test::HttpRequestRecord> OnlineLoggerTest::batchRequests() const {
    std::vector<vesk::test::HttpRequestRecord> batches;
    for (const auto& request : server_.requests()) {
        if (request.target == std::string("/api") + InternalOnlineLogger::kWriteLogPath) {
            batches.push_back(request);
        }
    }
    return batches;
}

// Either message ends the wait, since both are valid outcomes. The instance is returned even if
// neither appeared, so callers must check its state themselves.
engine::Ref<InternalOnlineLogger> OnlineLoggerTest::initAndWaitForTheSwitch() {
    OnlineLogger::InitializeInternalLogger();
    runUntil([this] {
        return console_.contains("Start online logging") ||
               console_.contains("Online logging is disabled");
    });
    return InternalOnlineLogger::Instance();
}

}  // namespace VeskUtils::Common::Logging::test
