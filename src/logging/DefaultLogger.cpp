/*
 * Turns reports into console lines of the matching type. The separate operations and Take meet in
 * echo, which builds the line and writes it under a CaptureGuard, while exceptions go to the
 * console as they are under the same guard. No severity tag is added, since the console type
 * already tells it.
 */
#include "src/logging/DefaultLogger.h"

#include "src/logging/CaptureGuard.h"

namespace VeskUtils::Common::Logging {

void DefaultLogger::LogError(const TagArray& tags, const Message& message) {
    echo(engine::LogType::Error, {std::nullopt, tags}, textOf(message));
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
    echo(engine::LogType::Warning, {std::nullopt, tags}, textOf(message));
}

void DefaultLogger::Log(const TagArray& tags, const Message& message) {
    echo(engine::LogType::Log, {std::nullopt, tags}, textOf(message));
}

bool DefaultLogger::CanHandle(const TagArray&, bool isCapture) {
    return !isCapture;
}

// The operations above, straight from the caller's tags and text.
void DefaultLogger::Take(const Report& report, bool isCapture) {
    // Take is overridden without a call to CanHandle, so the same refusal of captured lines is
    // repeated here; the two must stay in step.
    if (isCapture) {
        return;
    }
    const LineTags tags{std::nullopt, report.tags()};
    switch (report.level()) {
        case Report::Level::Error:
            return echo(engine::LogType::Error, tags, report.text());
        case Report::Level::Warning:
            return echo(engine::LogType::Warning, tags, report.text());
        case Report::Level::Log:
            return echo(engine::LogType::Log, tags, report.text());
        case Report::Level::Exception:
            // The tags are left empty because LogException ignores them; it also handles a null
            // exception.
            return LogException({}, *report.exception());
    }
}

// A line that nobody would hear is not made.
void DefaultLogger::echo(engine::LogType type, const LineTags& tags,
                         const std::optional<std::string_view>& message) {
    if (!engine::Console::isHeard(_capture)) {
        return;
    }
    // The string is sized beforehand and then filled in place, so lineTextSize and writeLineText
    // must agree on the length for the same tags and message.
    std::string line(lineTextSize(tags, message), '\0');
    writeLineText(line.data(), tags, message, TagCase::AsGiven);
    // Must be alive during the write, or the facade would capture this line as a new report.
    CaptureGuard::Scope ignoreCapture;
    engine::Console::write(type, line);
}

}  // namespace VeskUtils::Common::Logging
