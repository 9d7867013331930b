#pragma once

#include <chrono>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "src/logging/LogData.h"
#include "src/logging/LogLevel.h"
#include "src/logging/Message.h"
#include "src/logging/OnlineLoggerCrypto.h"
#include "src/logging/OnlineLoggerSettings.h"

namespace VeskUtils::Common::Logging {

// Holds the records waiting for the online log service and, once the publisher's site switches
// logging on, sends whatever is queued as one enciphered, signed batch once a second until the
// application quits. Lives on a hidden host object that survives scene loads.
class InternalOnlineLogger final : public engine::Component {
public:
    static constexpr const char* kHostName = "OnlineLogger";
    // A file of this name in the application-data folder keeps every request from being made.
    static constexpr const char* kDisableMarker = "VESK_DISABLE_LOGGING";
    // The stored preference whose second comma-separated part is the installation identifier.
    static constexpr const char* kIdentityPreference = "OnlineLogger";
    static constexpr const char* kSwitchPath = "/uploads/LOGGER";
    static constexpr const char* kWriteLogPath = "/Logging/WriteLog";
    // A request that hangs would otherwise hold the send loop, and every record after it, for
    // good.
    static constexpr std::chrono::seconds kRequestTimeout{30};

    explicit InternalOnlineLogger(OnlineLoggerSettings settings);

    // Creates the host object and the logger, unless there is one; reads the product settings.
    static void Init();
    // The logger; empty, with a console error, before Init.
    static engine::Ref<InternalOnlineLogger> Instance();
    static engine::Ref<engine::SceneObject> Host();

    // Records nothing: this system keeps no online records of its own. A record is queued with
    // WriteLog.
    static void Log(const std::string& message, const TagArray& tags, LogLevel level,
                    const std::string& stackTrace);
    // The exception's message and the current stack, to Log; a null exception is ignored.
    static void LogException(const std::exception_ptr& ex, const TagArray& tags, LogLevel level);
    // The current call stack, one frame a line, without its first `linesToIgnore` lines when it
    // has more than that.
    static std::string GetFilteredStackTrace(int linesToIgnore);

    // Queues one record; from any thread.
    void WriteLog(std::string message, TagArray tags, LogLevel level, std::string stackTrace);

    const std::string& UUID() const noexcept { return _uuid; }
    const std::string& ProductID() const noexcept { return _productID; }
    bool CanSend() const noexcept { return _canSend; }
    bool IsQuitting() const noexcept { return _isQuitting; }
    const OnlineLoggerCrypto& Crypto() const noexcept { return _crypto; }

protected:
    void awake() override;
    void start() override;
    void onApplicationQuit() override;

private:
    engine::Routine EnableCheck();
    engine::Routine SendLoop();
    engine::Routine Send();
    std::vector<LogData> takeUnsent();

    OnlineLoggerSettings _settings;
    OnlineLoggerCrypto _crypto;
    std::string _uuid;
    const std::string _productID;
    bool _isQuitting = false;
    bool _canSend = false;
    std::mutex _unsentLock;
    std::vector<LogData> _unsent;
};

}  // namespace VeskUtils::Common::Logging
