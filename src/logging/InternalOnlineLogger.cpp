/*
 * Queues log records in memory and posts them in batches from coroutines. Init puts one component
 * on a persistent host; awake settles the identifier and start launches EnableCheck, whose
 * successful answer starts SendLoop. WriteLog appends to _unsent under _unsentLock, and Send
 * empties that queue through takeUnsent. Records written before the switch has answered wait in
 * the queue and go out with the first batch.
 */
#include "src/logging/InternalOnlineLogger.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>

#include "engine/core/AsciiText.h"
#include "engine/core/CallStack.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "src/common/CertHandlerManager.h"
#include "src/logging/BatchBody.h"

namespace VeskUtils::Common::Logging {
namespace {

engine::Ref<InternalOnlineLogger>& instance() {
    static engine::Ref<InternalOnlineLogger> logger;
    return logger;
}

// A random (version 4) GUID in its 36-character hyphenated form.
std::string newGuid() {
    std::random_device entropy;
    std::array<unsigned, 16> bytes{};
    for (unsigned& byte : bytes) {
        // Keeps the low eight bits, so that each element prints as exactly two hex digits below.
        byte = entropy() & 0xFF;
    }
    // Byte 6 gets 4 as its high nibble (the version) and byte 8 gets binary 10 as its top two bits
    // (the variant): 0xAB becomes 0x4B in the first, 0xFF becomes 0xBF in the second.
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 grouping.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        // Room for two digits and the terminating null that snprintf adds.
        std::array<char, 3> digits{};
        std::snprintf(digits.data(), digits.size(), "%02x", bytes[i]);
        text += digits.data();
    }
    return text;
}

// The second comma-separated part of the stored identity, if it has one.
std::optional<std::string> storedIdentity() {
    const auto stored = engine::Preferences::getString(InternalOnlineLogger::kIdentityPreference);
    if (!stored) {
        return std::nullopt;
    }
    const std::size_t first = stored->find(',');
    if (first == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t second = stored->find(',', first + 1);
    // Without a second comma the part runs to the end: "a,b" and "a,b,c" both give "b", while "a,"
    // gives an empty string rather than nullopt.
    return stored->substr(first + 1, second == std::string::npos ? second : second - first - 1);
}

std::int32_t unixSeconds() {
    using namespace std::chrono;
    return static_cast<std::int32_t>(
        duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace

// _crypto reads its key and IV from _settings, so _settings must stay declared before it in the
// class: members are initialised in declaration order.
InternalOnlineLogger::InternalOnlineLogger(OnlineLoggerSettings settings)
    : _settings(std::move(settings)), _crypto(_settings.cipherKey, _settings.cipherIv) {}

void InternalOnlineLogger::Init() {
    if (instance()) {
        return;
    }
    // Read first: a settings file that cannot be used leaves no host behind.
    OnlineLoggerSettings settings = OnlineLoggerSettings::read();
    engine::SceneObject& host = engine::SceneObject::create(kHostName);
    host.dontDestroyOnLoad();
    host.setHidden(true);
    instance() = &host.addComponent<InternalOnlineLogger>(std::move(settings));
}

engine::Ref<InternalOnlineLogger> InternalOnlineLogger::Instance() {
    if (!instance()) {
        engine::Console::error("Call Init first!");
    }
    return instance();
}

engine::Ref<engine::SceneObject> InternalOnlineLogger::Host() {
    // Unlike Instance, this reports no console error when there is no logger yet.
    return instance() ? &instance()->sceneObject() : nullptr;
}

void InternalOnlineLogger::Log(const std::string&, const TagArray&, LogLevel, const std::string&) {}

void InternalOnlineLogger::LogException(const std::exception_ptr& ex, const TagArray& tags,
                                        LogLevel level) {
    if (!ex) {
        return;
    }
    std::string message;
    try {
        // An exception_ptr cannot be inspected directly; rethrowing it lets the handlers take
        // what() from standard exceptions and give anything else a fixed text.
        std::rethrow_exception(ex);
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "unknown exception";
    }
    Log(message, tags, level, GetFilteredStackTrace(0));
}

std::string InternalOnlineLogger::GetFilteredStackTrace(int linesToIgnore) {
    std::string stack = engine::currentCallStack();
    if (linesToIgnore <= 0 || stack.find('\n') == std::string::npos) {
        return stack;
    }
    std::vector<std::string> lines;
    // The `<=` makes a trailing line break yield one more, empty line, which counts towards the
    // total: "a\n" splits into "a" and "".
    for (std::size_t begin = 0; begin <= stack.size();) {
        const std::size_t end = std::min(stack.find('\n', begin), stack.size());
        lines.push_back(stack.substr(begin, end - begin));
        begin = end + 1;
    }
    // Dropping every line would leave nothing, so the whole stack is returned instead: for
    // "a\nb\nc", ignoring 2 lines gives "c", ignoring 3 gives all three.
    if (lines.size() <= static_cast<std::size_t>(linesToIgnore)) {
        return stack;
    }
    std::string kept;
    for (std::size_t i = static_cast<std::size_t>(linesToIgnore); i < lines.size(); ++i) {
        kept += i == static_cast<std::size_t>(linesToIgnore) ? "" : "\n";
        kept += lines[i];
    }
    return kept;
}

void InternalOnlineLogger::WriteLog(std::string message, TagArray tags, LogLevel level,
                                    std::string stackTrace) {
    LogData record{_uuid,
                   _productID,
                   std::move(message),
                   std::move(tags),
                   level,
                   std::move(stackTrace),
                   engine::Application::processId(),
                   unixSeconds(),
                   std::to_string(engine::Random::range(0, 2147483647))};
    // The record is built before the lock is taken, so writers and the sender hold each other up
    // only for the append or the swap in takeUnsent.
    std::lock_guard lock(_unsentLock);
    _unsent.push_back(std::move(record));
}

void InternalOnlineLogger::awake() {
    const std::optional<std::string> stored = storedIdentity();
    // A generated identifier is not written back to the preferences here.
    _uuid = stored ? *stored : newGuid();
}

void InternalOnlineLogger::start() {
    if (std::filesystem::exists(engine::Paths::applicationData() / kDisableMarker)) {
        return;
    }
    startRoutine(EnableCheck());
}

void InternalOnlineLogger::onApplicationQuit() {
    // SendLoop reads this flag at the top of each round, so setting it prevents another round but
    // does not cut short a request already under way.
    _isQuitting = true;
}

engine::Routine InternalOnlineLogger::EnableCheck() {
    auto request = engine::WebRequest::get(_settings.webSite + kSwitchPath);
    request->setTimeout(kRequestTimeout);
    Net::CertHandlerManager::ApplyCertHandler(*request);
    request->send();
    co_yield request;
    // The result may be read only after the yield above, once the request has finished. A failed
    // request counts as switched off, as does any text other than "1" once surrounding blanks are
    // trimmed.
    if (request->result() == engine::WebRequestResult::Success &&
        engine::trimWhitespace(request->text()) == "1") {
        engine::Console::log("Start online logging");
        // Set before the loop is started, because Send looks at it.
        _canSend = true;
        startRoutine(SendLoop());
    }
    if (!_canSend) {
        engine::Console::log("Online logging is disabled");
    }
}

engine::Routine InternalOnlineLogger::SendLoop() {
    // Real seconds: a paused game must not hold the records back.
    while (!_isQuitting) {
        // The loop waits for Send to finish, so batches go out one after another and the pause
        // counts from the end of a request, not from its start.
        co_yield Send();
        co_yield engine::wait::realSeconds(1);
    }
}

engine::Routine InternalOnlineLogger::Send() {
    if (!_canSend) {
        co_yield nullptr;
    }
    std::vector<LogData> batch = takeUnsent();
    // An idle second makes no request.
    if (batch.empty()) {
        co_return;
    }
    // The outcome is not looked at: a batch whose request fails is lost.
    auto request = engine::WebRequest::post(
        _settings.apiBase + kWriteLogPath,
        batchBody(LogDataContainer{std::move(batch)}, _crypto, _settings.signatureSecret),
        "text/plain");
    request->setTimeout(kRequestTimeout);
    Net::CertHandlerManager::ApplyCertHandler(*request);
    request->send();
    co_yield request;
}

std::vector<LogData> InternalOnlineLogger::takeUnsent() {
    std::lock_guard lock(_unsentLock);
    // Taking the records and leaving an empty queue happen under one lock, so each record lands in
    // exactly one batch; one added while a request runs waits for the next round.
    return std::exchange(_unsent, {});
}

}  // namespace VeskUtils::Common::Logging
