#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Object.h"
#include "engine/core/ReadMostly.h"
#include "src/logging/AbstractLogger.h"
#include "src/logging/DefaultLogger.h"
#include "src/logging/FileLogger.h"
#include "src/logging/Message.h"
#include "src/logging/Report.h"
#include "src/logging/Tags.h"

namespace VeskUtils::Common::Logging {

// The one way the system reports: every report goes, in registration order, to each logger that
// can handle its tags. The facade also captures what other code writes straight to the engine
// console, so that it reaches the log files too. Reporting works from any thread.
class VESKLogger {
public:
    ~VESKLogger();
    VESKLogger(const VESKLogger&) = delete;
    VESKLogger& operator=(const VESKLogger&) = delete;

    // Creates the facade with its console and file loggers and opens the log file, once.
    static void Init();
    static VESKLogger& Instance();

    // Appends a logger that its owner keeps alive while it is registered.
    static void RegisterLogger(AbstractLogger& logger);
    // Appends a logger that the facade keeps for the rest of the run.
    static void RegisterLogger(std::unique_ptr<AbstractLogger> logger);
    static void RemoveLogger(AbstractLogger& logger);
    // Removes every registered logger that is a T.
    template <class T>
    static void RemoveLogger() {
        if constexpr (std::is_same_v<T, DefaultLogger>) {
            engine::Console::warning("Removing default logger");
        }
        for (AbstractLogger* logger : Instance().Loggers()) {
            if (dynamic_cast<T*>(logger)) {
                RemoveLogger(*logger);
            }
        }
    }

    template <class T>
    static void RegisterFileWriter() {
        if (!Instance().FileLogger().RegisterWriter<T>()) {
            engine::Console::error("File writer not registered");
        }
    }
    template <class ParamType, class WriterType>
    static void RegisterFileWriter(
        const ParamType& param,
        const std::function<std::unique_ptr<WriterType>(const ParamType&)>& factoryMethod) {
        if (!Instance().FileLogger().RegisterWriter<ParamType, WriterType>(param, factoryMethod)) {
            engine::Console::error("File writer not registered");
        }
    }
    template <class T>
    static bool RemoveFileWriter() {
        const bool removed = Instance().FileLogger().RemoveWriter<T>();
        if (!removed) {
            engine::Console::error("File writer not registered");
        }
        return removed;
    }

    // Reporting. A message is any value with a text form (nullptr reads "null"); tags are none,
    // one ("NET") or several ({"NET", "CRITICAL"}).
    template <class M>
    static void Log(const M& message, const Tags& tags = {}) {
        send(Report(Report::Level::Log, tags, MessageText(message).view()));
    }
    template <class M>
    static void Log(const M& message, const engine::Object& context, const Tags& tags = {}) {
        send(Report(Report::Level::Log, tags, MessageText(message).view(), nullptr, &context));
    }
    template <class M>
    static void LogWarning(const M& message, const Tags& tags = {}) {
        send(Report(Report::Level::Warning, tags, MessageText(message).view()));
    }
    template <class M>
    static void LogWarning(const M& message, const engine::Object& context, const Tags& tags = {}) {
        send(Report(Report::Level::Warning, tags, MessageText(message).view(), nullptr, &context));
    }
    template <class M>
    static void LogError(const M& message, const Tags& tags = {}) {
        send(Report(Report::Level::Error, tags, MessageText(message).view()));
    }
    template <class M>
    static void LogError(const M& message, const engine::Object& context, const Tags& tags = {}) {
        send(Report(Report::Level::Error, tags, MessageText(message).view(), nullptr, &context));
    }
    static void LogException(const std::exception_ptr& exception, const Tags& tags = {});
    static void LogException(const std::exception_ptr& exception, const engine::Object& context,
                             const Tags& tags = {});

    // The registered loggers in dispatch order.
    std::vector<AbstractLogger*> Loggers() const;
    Logging::FileLogger& FileLogger() noexcept { return *_fileLogger; }

private:
    friend class VESKLoggerTestAccess;

    using LoggerList = std::vector<AbstractLogger*>;

    VESKLogger();
    static std::unique_ptr<VESKLogger>& slot();
    // Plain functions rather than lambdas all the way: a record's stack names each frame, and the
    // frames of this system are dropped by their names.
    static void send(const Report& report);

    void add(AbstractLogger& logger);
    void dispatch(const Report& report, bool isCapture);
    void EngineLogReceived(const std::string& message, const std::string& stackTrace,
                           engine::LogType type);

    // Reports on other threads walk the list as it was when they started while it changes.
    engine::ReadMostly<LoggerList> _loggers;
    std::mutex _ownedLoggersMutex;
    std::vector<std::unique_ptr<AbstractLogger>> _ownedLoggers;
    std::unique_ptr<Logging::FileLogger> _fileLogger;
    engine::ListenerToken _consoleToken;
};

}  // namespace VeskUtils::Common::Logging
