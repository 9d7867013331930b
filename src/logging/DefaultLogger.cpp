#include "src/logging/DefaultLogger.h"

#include "src/logging/CaptureGuard.h"

namespace VeskUtils::Common::Logging {

void DefaultLogger::LogError(const TagArray& tags, const Message& message) {
    echo(engine::LogType::Error, tags, message);
}

// The console shows the exception itself; a C++ exception has nowhere to carry the tags.
void DefaultLogger::LogException(const TagArray&, const std::exception_ptr& exception) {
    if (!exception) {
        return;
    }
    CaptureGuard::Scope ignoreCapture;
    engine::Console::exception(exception);
}

void DefaultLogger::LogWarning(const TagArray& tags, const Message& message) {
    echo(engine::LogType::Warning, tags, message);
}

void DefaultLogger::Log(const TagArray& tags, const Message& message) {
    echo(engine::LogType::Log, tags, message);
}

bool DefaultLogger::CanHandle(const TagArray&, bool isCapture) {
    return !isCapture;
}

// A report this logger would not echo, or that nobody would hear, is dropped before its tags and
// message are copied for it.
void DefaultLogger::Take(const Report& report, bool isCapture) {
    if (!isCapture &&
        (report.level() == Report::Level::Exception || engine::Console::isHeard(_capture))) {
        AbstractLogger::Take(report, isCapture);
    }
}

void DefaultLogger::echo(engine::LogType type, const TagArray& tags, const Message& message) {
    if (!engine::Console::isHeard(_capture)) {
        return;
    }
    const std::string line = WriteTag(tags, message);
    CaptureGuard::Scope ignoreCapture;
    engine::Console::write(type, line);
}

}  // namespace VeskUtils::Common::Logging
