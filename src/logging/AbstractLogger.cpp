/*
 * Routes a report to the one virtual operation that fits its level. Take asks CanHandle first, and
 * Deliver then picks the form with or without a context object. The context forms defined here
 * drop the object and call the plain virtual form, so a logger that overrides only the plain forms
 * still receives reports that have a context.
 */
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

void AbstractLogger::Take(const Report& report, bool isCapture) {
    if (CanHandle(report.tagArray(), isCapture)) {
        Deliver(report);
    }
}

// Each case returns the result of a void call, so none falls through to the next. The context is
// passed by reference and is therefore tested for null first. An Exception report must carry an
// exception pointer, because it is dereferenced without a test.
void AbstractLogger::Deliver(const Report& report) {
    const engine::Object* context = report.context();
    switch (report.level()) {
        case Report::Level::Error:
            return context ? LogError(report.tagArray(), report.message(), *context)
                           : LogError(report.tagArray(), report.message());
        case Report::Level::Warning:
            return context ? LogWarning(report.tagArray(), report.message(), *context)
                           : LogWarning(report.tagArray(), report.message());
        case Report::Level::Log:
            return context ? Log(report.tagArray(), report.message(), *context)
                           : Log(report.tagArray(), report.message());
        case Report::Level::Exception:
            return context ? LogException(report.tagArray(), *report.exception(), *context)
                           : LogException(report.tagArray(), *report.exception());
    }
}

}  // namespace VeskUtils::Common::Logging
