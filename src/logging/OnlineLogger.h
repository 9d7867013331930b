#pragma once

#include <atomic>

#include "src/logging/FilteredLogger.h"
#include "src/logging/LogLevel.h"

namespace VeskUtils::Common::Logging {

// The facade's logger for the online log service: it takes the reports tagged "SAVE_FILE" and
// hands them to the internal logger, which records nothing in this system.
class OnlineLogger final : public FilteredLogger {
public:
    // Checks at once that the internal logger exists; a logger made before it handles nothing.
    OnlineLogger();

    // Creates the internal logger on the first call.
    static void InitializeInternalLogger();
    static bool InternalLoggerInitialized() noexcept { return _internalLoggerInitialized; }

    void LogError(const TagArray& tags, const Message& message) override;
    void LogException(const TagArray& tags, const std::exception_ptr& exception) override;
    void LogWarning(const TagArray& tags, const Message& message) override;
    void Log(const TagArray& tags, const Message& message) override;

    // False, with an error unless `silent`, when the internal logger was not initialized; the
    // logger then handles no tags from now on.
    bool CheckinInit(bool silent);

private:
    friend class OnlineLoggerTestAccess;

    static LogLevel errorLevel(const TagArray& tags);
    void forward(const TagArray& tags, const Message& message, LogLevel level);

    static inline std::atomic<bool> _internalLoggerInitialized{false};
};

}  // namespace VeskUtils::Common::Logging
