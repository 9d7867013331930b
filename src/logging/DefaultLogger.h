#pragma once

#include "engine/core/Console.h"
#include "src/logging/AbstractLogger.h"
#include "src/logging/LineText.h"

namespace VeskUtils::Common::Logging {

// Echoes reports to the engine console. It never takes captured console lines, and the console
// lines it writes are not captured again.
class DefaultLogger final : public AbstractLogger {
public:
    // `capture` is the console listener that captures console lines for the facade; as it skips
    // the lines this logger writes, a line that nobody else would hear is not made at all.
    explicit DefaultLogger(engine::ListenerToken capture = {}) : _capture(capture) {}

    void LogError(const TagArray& tags, const Message& message) override;
    void LogException(const TagArray& tags, const std::exception_ptr& exception) override;
    void LogWarning(const TagArray& tags, const Message& message) override;
    void Log(const TagArray& tags, const Message& message) override;
    bool CanHandle(const TagArray& tags, bool isCapture) override;
    void Take(const Report& report, bool isCapture) override;

private:
    // The line as WriteTag makes it, without making the tag array and message first.
    void echo(engine::LogType type, const LineTags& tags,
              const std::optional<std::string_view>& message);

    const engine::ListenerToken _capture;
};

}  // namespace VeskUtils::Common::Logging
