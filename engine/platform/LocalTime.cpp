#include "engine/platform/LocalTime.h"

#include <atomic>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

struct SourceSlot {
    std::mutex mutex;
    LocalTime::Source source;
    std::atomic<bool> replaced{false};  // lets the clock's readers pass without the lock
};

SourceSlot& slot() {
    static SourceSlot s;
    return s;
}

// The calendar changes once a second, and converting takes the C library's time zone lock: each
// thread converts once a second (loggers read the time for every record).
LocalDateTime machineNow() {
    struct Converted {
        std::time_t seconds = -1;
        LocalDateTime time;
    };
    static thread_local Converted last;
    const std::time_t seconds = std::time(nullptr);
    if (seconds != last.seconds) {
        std::tm parts{};
        localtime_r(&seconds, &parts);
        last = {seconds,
                {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min,
                 parts.tm_sec}};
    }
    return last.time;
}

}  // namespace

LocalDateTime LocalTime::now() {
    SourceSlot& s = slot();
    if (!s.replaced.load(std::memory_order_acquire)) {
        return machineNow();
    }
    std::lock_guard lock(s.mutex);
    return s.source ? s.source() : machineNow();
}

void LocalTime::setSource(Source source) {
    SourceSlot& s = slot();
    std::lock_guard lock(s.mutex);
    s.source = std::move(source);
    s.replaced.store(static_cast<bool>(s.source), std::memory_order_release);
}

}  // namespace engine
