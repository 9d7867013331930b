#include "engine/core/Console.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/CallStack.h"

namespace engine {
namespace {

struct Registered {
    ListenerToken token;
    Console::Listener listener;
};

struct Listeners {
    std::mutex mutex;
    std::shared_ptr<const std::vector<Registered>> list =
        std::make_shared<const std::vector<Registered>>();
    std::uint64_t lastToken = 0;
    std::atomic<bool> echo{true};
    std::mutex echoMutex;
};

Listeners& listeners() {
    static Listeners instance;
    return instance;
}

std::shared_ptr<const std::vector<Registered>> snapshot() {
    Listeners& l = listeners();
    std::lock_guard lock(l.mutex);
    return l.list;
}

std::string describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

const char* logTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

void Console::write(LogType type, std::string_view message) {
    const std::string text(message);
    Listeners& l = listeners();
    if (l.echo.load()) {
        std::lock_guard lock(l.echoMutex);
        std::fprintf(stderr, "[%s] %s\n", logTypeName(type), text.c_str());
    }
    const auto list = snapshot();
    if (list->empty()) {
        return;
    }
    // Skip write() and its public caller.
    const std::string stack = currentCallStack(2);
    for (const Registered& r : *list) {
        r.listener(text, stack, type);
    }
}

void Console::log(std::string_view message) { write(LogType::Log, message); }
void Console::warning(std::string_view message) { write(LogType::Warning, message); }
void Console::error(std::string_view message) { write(LogType::Error, message); }
void Console::exception(const std::exception& error) { write(LogType::Exception, error.what()); }
void Console::exception(const std::exception_ptr& error) {
    write(LogType::Exception, describe(error));
}

void Console::assertion(bool condition, std::string_view message) {
    if (!condition) {
        write(LogType::Assert, message);
    }
}

ListenerToken Console::addListener(Listener listener) {
    Listeners& l = listeners();
    std::lock_guard lock(l.mutex);
    auto next = std::make_shared<std::vector<Registered>>(*l.list);
    const ListenerToken token{++l.lastToken};
    next->push_back({token, std::move(listener)});
    l.list = std::move(next);
    return token;
}

void Console::removeListener(ListenerToken token) {
    Listeners& l = listeners();
    std::lock_guard lock(l.mutex);
    auto next = std::make_shared<std::vector<Registered>>(*l.list);
    std::erase_if(*next, [token](const Registered& r) { return r.token == token; });
    l.list = std::move(next);
}

void Console::setEcho(bool echo) { listeners().echo.store(echo); }
bool Console::echo() { return listeners().echo.load(); }

}  // namespace engine
