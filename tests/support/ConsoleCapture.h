#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Console.h"

namespace vesk::test {

// Records what reaches the engine console while it lives, and keeps it off standard error.
class ConsoleCapture {
public:
    struct Entry {
        std::string message;
        engine::LogType type;
    };

    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::vector<Entry> entries() const;
    std::vector<std::string> messages(engine::LogType type) const;
    bool contains(const std::string& fragment) const;
    std::size_t count(const std::string& fragment) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    engine::ListenerToken token_;
    bool echo_;
};

}  // namespace vesk::test
