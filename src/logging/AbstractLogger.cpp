#include "src/logging/AbstractLogger.h"

#include "src/logging/LineText.h"

namespace VeskUtils::Common::Logging {

void AbstractLogger::LogError(const TagArray& tags, const Message& message, const engine::Object&) {
    LogError(tags, message);
}

void AbstractLogger::LogException(const TagArray& tags, const std::exception_ptr& exception,
                                  const engine::Object&) {
    LogException(tags, exception);
}

void AbstractLogger::LogWarning(const TagArray& tags, const Message& message,
                                const engine::Object&) {
    LogWarning(tags, message);
}

void AbstractLogger::Log(const TagArray& tags, const Message& message, const engine::Object&) {
    Log(tags, message);
}

std::string AbstractLogger::WriteTag(const TagArray& tags, const Message& message) {
    return lineText(tags, message, TagCase::AsGiven);
}

}  // namespace VeskUtils::Common::Logging
