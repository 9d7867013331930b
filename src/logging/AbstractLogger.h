#pragma once

#include <exception>
#include <string>

#include "engine/core/Object.h"
#include "src/logging/Message.h"
#include "src/logging/Report.h"

namespace VeskUtils::Common::Logging {

// One destination of reports. The facade hands each report to Take, which asks CanHandle first and
// then calls the operation of the report's family. The forms with a context name the engine object
// a report concerns; a logger that has no use for it reports as without.
class AbstractLogger {
public:
    AbstractLogger() = default;
    virtual ~AbstractLogger() = default;
    AbstractLogger(const AbstractLogger&) = delete;
    AbstractLogger& operator=(const AbstractLogger&) = delete;

    virtual void LogError(const TagArray& tags, const Message& message) = 0;
    virtual void LogError(const TagArray& tags, const Message& message,
                          const engine::Object& context);
    virtual void LogException(const TagArray& tags, const std::exception_ptr& exception) = 0;
    virtual void LogException(const TagArray& tags, const std::exception_ptr& exception,
                              const engine::Object& context);
    virtual void LogWarning(const TagArray& tags, const Message& message) = 0;
    virtual void LogWarning(const TagArray& tags, const Message& message,
                            const engine::Object& context);
    virtual void Log(const TagArray& tags, const Message& message) = 0;
    virtual void Log(const TagArray& tags, const Message& message, const engine::Object& context);
    virtual bool CanHandle(const TagArray& tags, bool isCapture) = 0;
    // The line a report reads as: its tags as given, a blank, the message.
    virtual std::string WriteTag(const TagArray& tags, const Message& message);
    virtual void Dispose() {}
    // Hands a report over: the operation of its family when CanHandle takes its tags. A logger
    // that can take the report as it is overrides this, so that nothing is copied for it.
    virtual void Take(const Report& report, bool isCapture);

    void LogError(const std::string& tag, const Message& message) {
        LogError(TagArray{tag}, message);
    }
    void LogException(const std::string& tag, const std::exception_ptr& exception) {
        LogException(TagArray{tag}, exception);
    }
    void LogWarning(const std::string& tag, const Message& message) {
        LogWarning(TagArray{tag}, message);
    }
    void Log(const std::string& tag, const Message& message) { Log(TagArray{tag}, message); }

protected:
    // Calls the operation of the report's family.
    void Deliver(const Report& report);
};

}  // namespace VeskUtils::Common::Logging
