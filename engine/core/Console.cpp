/*
 * Delivers each logged message first to standard error and then to the registered listeners, all
 * on the calling thread. The public entries differ only in the type and text they pass: each
 * gathers a call stack if some listener wants one, then hands over to the private write. The
 * listener list, the token counter and the echo switch live in one process-wide object.
 */
#include "engine/core/Console.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/CallStack.h"
#include "engine/core/ReadMostly.h"

namespace engine {
namespace {

struct Registered {
    ListenerToken token;
    Console::Listener listener;
    bool wantsStack;
};

struct Listeners {
    // Read by every message on every thread, changed a few times in a run.
    ReadMostly<std::vector<Registered>> list;
    std::uint64_t lastToken = 0;  // changed only inside list's updates
    std::atomic<bool> echo{true};
    std::mutex echoMutex;
};

// Built on the first call, which C++ makes thread-safe, so code that logs during static
// initialisation already finds it ready.
Listeners& listeners() {
    static Listeners instance;
    return instance;
}

// An exception_ptr can't be inspected directly, so the exception is thrown again and caught by
// type. The pointer must hold an exception.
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
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // when a new enumerator is left out.
    return "Log";
}

namespace {

// Inlined into each public entry, so that skipping one frame (the entry's) starts the stack at
// whoever logged.
[[gnu::always_inline]] inline std::string callerStack() {
    const std::vector<Registered>& listening = listeners().list.read();
    const bool wanted = std::any_of(listening.begin(), listening.end(),
                                    [](const Registered& r) { return r.wantsStack; });
    return wanted ? currentCallStack(1) : std::string();
}

}  // namespace

// Not inlined, so that a stack taken by a listener shows the console's own frame.
[[gnu::noinline]] void Console::write(LogType type, std::string_view message,
                                      const std::string& stack) {
    // A string_view need not end in a null character, which %s needs, and listeners take a
    // std::string.
    const std::string text(message);
    Listeners& l = listeners();
    if (l.echo.load()) {
        std::lock_guard lock(l.echoMutex);
        std::fprintf(stderr, "[%s] %s\n", logTypeName(type), text.c_str());
    }
    // The echo lock is already released here, so a listener may itself log without deadlocking on
    // it. A listener that throws keeps the message from those after it.
    for (const Registered& r : l.list.read()) {
        r.listener(text, stack, type);
    }
}

void Console::write(LogType type, std::string_view message) {
    write(type, message, callerStack());
}
void Console::log(std::string_view message) {
    write(LogType::Log, message, callerStack());
}
void Console::warning(std::string_view message) {
    write(LogType::Warning, message, callerStack());
}
void Console::error(std::string_view message) {
    write(LogType::Error, message, callerStack());
}
void Console::exception(const std::exception& error) {
    write(LogType::Exception, error.what(), callerStack());
}
void Console::exception(const std::exception_ptr& error) {
    write(LogType::Exception, describe(error), callerStack());
}

// The stack is taken only on failure, so a condition that holds costs no stack walk.
void Console::assertion(bool condition, std::string_view message) {
    if (!condition) {
        write(LogType::Assert, message, callerStack());
    }
}

ListenerToken Console::addListener(Listener listener, bool wantsStack) {
    Listeners& l = listeners();
    return l.list.update([&](std::vector<Registered>& list) {
        // Counting up before use makes the first token 1, so the default token 0 never matches a
        // listener.
        const ListenerToken token{++l.lastToken};
        list.push_back({token, std::move(listener), wantsStack});
        return token;
    });
}

void Console::removeListener(ListenerToken token) {
    listeners().list.update([token](std::vector<Registered>& list) {
        std::erase_if(list, [token](const Registered& r) { return r.token == token; });
    });
}

void Console::setEcho(bool echo) {
    listeners().echo.store(echo);
}
bool Console::echo() {
    return listeners().echo.load();
}

// With echo off and token 3 the sole listener, isHeard({3}) is false while isHeard() is true.
bool Console::isHeard(ListenerToken except) {
    const Listeners& l = listeners();
    const std::vector<Registered>& listening = l.list.read();
    return l.echo.load() ||
           std::any_of(listening.begin(), listening.end(),
                       [except](const Registered& r) { return r.token != except; });
}

}  // namespace engine
