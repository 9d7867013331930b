#include "engine/platform/LocalTime.h"

#include <ctime>
#include <mutex>

namespace engine {
namespace {

struct SourceSlot {
    std::mutex mutex;
    LocalTime::Source source;
};

SourceSlot& slot() {
    static SourceSlot s;
    return s;
}

LocalDateTime machineNow() {
    const std::time_t seconds = std::time(nullptr);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
            parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

}  // namespace

LocalDateTime LocalTime::now() {
    SourceSlot& s = slot();
    std::lock_guard lock(s.mutex);
    return s.source ? s.source() : machineNow();
}

void LocalTime::setSource(Source source) {
    SourceSlot& s = slot();
    std::lock_guard lock(s.mutex);
    s.source = std::move(source);
}

}  // namespace engine
