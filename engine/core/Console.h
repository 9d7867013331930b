#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

const char* logTypeName(LogType type);

// The engine's console. Callable from any thread; every message is echoed to standard error and
// handed to the listeners on the thread that logged it, with that thread's call stack (empty when
// no listener wants stacks: taking one is dear).
class Console {
public:
    using Listener =
        std::function<void(const std::string& message, const std::string& stack, LogType type)>;

    static void log(std::string_view message);
    static void warning(std::string_view message);
    static void error(std::string_view message);
    static void exception(const std::exception& error);
    static void exception(const std::exception_ptr& error);
    static void assertion(bool condition, std::string_view message);
    static void write(LogType type, std::string_view message);

    static ListenerToken addListener(Listener listener, bool wantsStack = true);
    static void removeListener(ListenerToken token);

    static void setEcho(bool echo);
    static bool echo();
    // Whether a message would reach anyone now: the echo, or a listener other than `except`.
    static bool isHeard(ListenerToken except = {});

private:
    // Echoes and hands the message to the listeners with the stack of whoever logged.
    static void write(LogType type, std::string_view message, const std::string& stack);
};

}  // namespace engine
