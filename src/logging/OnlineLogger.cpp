/*
 * Passes reports on to InternalOnlineLogger with a severity chosen from the kind of report and its
 * tags. One static flag gates this: InitializeInternalLogger sets it, and the constructor and each
 * report check it through CheckinInit. InitializeInternalLogger therefore has to run before an
 * OnlineLogger is constructed.
 */
#include "src/logging/OnlineLogger.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "src/logging/CommonTags.h"
#include "src/logging/InternalOnlineLogger.h"

namespace VeskUtils::Common::Logging {

OnlineLogger::OnlineLogger() : FilteredLogger({CommonTags::FILE_TAG}) {
    CheckinInit(false);
}

void OnlineLogger::InitializeInternalLogger() {
    // The exchange sets the flag and reads its old value in one step, so of two threads calling at
    // once only one reaches Init.
    if (_internalLoggerInitialized.exchange(true)) {
        engine::Console::warning("Internal logger already initialized");
        return;
    }
    InternalOnlineLogger::Init();
}

bool OnlineLogger::CheckinInit(bool silent) {
    if (_internalLoggerInitialized) {
        return true;
    }
    if (!silent) {
        engine::Console::error(
            "InternalLogger not initialized, call OnlineLogger.InitializeInternalLogger() first");
    }
    // Nothing here gives the tags back, so a later InitializeInternalLogger does not revive this
    // logger.
    SetHandledTags({});
    return false;
}

void OnlineLogger::LogError(const TagArray& tags, const Message& message) {
    forward(tags, message, errorLevel(tags));
}

void OnlineLogger::LogException(const TagArray& tags, const std::exception_ptr& exception) {
    if (CheckinInit(true)) {
        InternalOnlineLogger::LogException(exception, tags, errorLevel(tags));
    }
}

void OnlineLogger::LogWarning(const TagArray& tags, const Message& message) {
    forward(tags, message, LogLevel::WARNING);
}

void OnlineLogger::Log(const TagArray& tags, const Message& message) {
    forward(tags, message, LogLevel::INFO);
}

LogLevel OnlineLogger::errorLevel(const TagArray& tags) {
    // One CRITICAL tag anywhere in the list raises the level from ERROR (3) to CRITICAL (2).
    const bool critical = std::find(tags.begin(), tags.end(), CommonTags::CRITICAL) != tags.end();
    return critical ? LogLevel::CRITICAL : LogLevel::ERROR;
}

void OnlineLogger::forward(const TagArray& tags, const Message& message, LogLevel level) {
    if (CheckinInit(true)) {
        InternalOnlineLogger::Log(message.value_or(""), tags, level,
                                  InternalOnlineLogger::GetFilteredStackTrace(0));
    }
}

}  // namespace VeskUtils::Common::Logging
