/*
 * Turns the console's echo off and stores each message its listener gets, so a test can ask what
 * was logged. One mutex guards the entries, so the listener and the queries may run on different
 * threads, and the queries hand out copies. Destruction puts the earlier echo setting back.
 */
#include "tests/support/ConsoleCapture.h"

#include <algorithm>

namespace vesk::test {

ConsoleCapture::ConsoleCapture() : echo_(engine::Console::echo()) {
    engine::Console::setEcho(false);
    token_ = engine::Console::addListener(
        [this](const std::string& message, const std::string&, engine::LogType type) {
            std::lock_guard lock(mutex_);
            entries_.push_back({message, type});
        },
        false);
}

ConsoleCapture::~ConsoleCapture() {
    // The listener captures this, so it must be gone before the mutex and entries are destroyed.
    engine::Console::removeListener(token_);
    engine::Console::setEcho(echo_);
}

std::vector<ConsoleCapture::Entry> ConsoleCapture::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> ConsoleCapture::messages(engine::LogType type) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> found;
    for (const Entry& e : entries_) {
        if (e.type == type) {
            found.push_back(e.message);
        }
    }
    return found;
}

bool ConsoleCapture::contains(const std::string& fragment) const {
    // Takes no lock here: count locks mutex_, and a std::mutex must not be locked twice by one
    // thread.
    return count(fragment) > 0;
}

std::size_t ConsoleCapture::count(const std::string& fragment) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(),
        [&](const Entry& e) { return e.message.find(fragment) != std::string::npos; }));
}

void ConsoleCapture::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace vesk::test
