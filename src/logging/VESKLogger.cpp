#include "src/logging/VESKLogger.h"

#include <algorithm>
#include <functional>

#include "engine/core/Errors.h"
#include "src/logging/CaptureGuard.h"
#include "src/logging/CommonTags.h"

namespace VeskUtils::Common::Logging {

VESKLogger::VESKLogger() {
    _consoleToken =
        engine::Console::addListener(std::bind_front(&VESKLogger::EngineLogReceived, this), false);
    _fileLogger = std::make_unique<Logging::FileLogger>();
    _ownedLoggers.push_back(std::make_unique<DefaultLogger>(_consoleToken));
    add(*_ownedLoggers.back());
    add(*_fileLogger);
}

VESKLogger::~VESKLogger() {
    engine::Console::removeListener(_consoleToken);
}

// The first facade is made inside the static's initialiser: the console and the quit notification
// it subscribes to are then constructed before the static, and so still exist when it goes at exit.
std::unique_ptr<VESKLogger>& VESKLogger::slot() {
    static std::unique_ptr<VESKLogger> instance(new VESKLogger());
    return instance;
}

void VESKLogger::Init() {
    Instance();
}

VESKLogger& VESKLogger::Instance() {
    std::unique_ptr<VESKLogger>& instance = slot();
    if (!instance) {
        instance.reset(new VESKLogger());
    }
    return *instance;
}

void VESKLogger::RegisterLogger(AbstractLogger& logger) {
    Instance().add(logger);
}

void VESKLogger::RegisterLogger(std::unique_ptr<AbstractLogger> logger) {
    if (!logger) {
        throw engine::ArgumentNullError("logger");
    }
    VESKLogger& facade = Instance();
    AbstractLogger& added = *logger;
    {
        std::lock_guard lock(facade._ownedLoggersMutex);
        facade._ownedLoggers.push_back(std::move(logger));
    }
    facade.add(added);
}

void VESKLogger::RemoveLogger(AbstractLogger& logger) {
    if (dynamic_cast<DefaultLogger*>(&logger)) {
        engine::Console::warning("Removing default logger");
    }
    const bool removed = Instance()._loggers.update(
        [&logger](LoggerList& loggers) { return std::erase(loggers, &logger) > 0; });
    if (!removed) {
        engine::Console::warning("Logger not registered");
    }
}

void VESKLogger::add(AbstractLogger& logger) {
    const bool added = _loggers.update([&logger](LoggerList& loggers) {
        if (std::find(loggers.begin(), loggers.end(), &logger) != loggers.end()) {
            return false;
        }
        loggers.push_back(&logger);
        return true;
    });
    // Complaints go out after the change: they are captured and walk the list again.
    if (!added) {
        engine::Console::error("Logger already registered");
    }
}

std::vector<AbstractLogger*> VESKLogger::Loggers() const {
    return _loggers.read();
}

void VESKLogger::send(const Report& report) {
    Instance().dispatch(report, false);
}

void VESKLogger::LogException(const std::exception_ptr& exception, const Tags& tags) {
    send(Report(Report::Level::Exception, tags, std::nullopt, &exception));
}

void VESKLogger::LogException(const std::exception_ptr& exception, const engine::Object& context,
                              const Tags& tags) {
    send(Report(Report::Level::Exception, tags, std::nullopt, &exception, &context));
}

// A logger that throws ends the walk; the caller that reported gets the exception.
void VESKLogger::dispatch(const Report& report, bool isCapture) {
    for (AbstractLogger* logger : _loggers.read()) {
        logger->Take(report, isCapture);
    }
}

// The engine's own stack text is not used: file records take the stack where they are written.
void VESKLogger::EngineLogReceived(const std::string& message, const std::string&,
                                   engine::LogType type) {
    if (CaptureGuard::IgnoreCapture) {
        return;
    }
    static const Tags error{LevelTags::ERROR}, assertion{LevelTags::ASSERT},
        exception{LevelTags::EXCEPTION}, warning{LevelTags::WARNING}, none;
    using enum Report::Level;
    switch (type) {
        case engine::LogType::Error:
            return dispatch(Report(Error, error, message), true);
        case engine::LogType::Assert:
            return dispatch(Report(Error, assertion, message), true);
        case engine::LogType::Exception:
            return dispatch(Report(Error, exception, message), true);
        case engine::LogType::Warning:
            return dispatch(Report(Warning, warning, message), true);
        case engine::LogType::Log:
            return dispatch(Report(Log, none, message), true);
    }
    throw engine::ArgumentOutOfRangeError("type");
}

}  // namespace VeskUtils::Common::Logging
