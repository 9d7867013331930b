/*
 * Guards a single process-wide map with one mutex, held for the length of each call. Reads return
 * copies, so callers hold no reference into the map once the lock is released.
 */
#include "engine/platform/CrashReportMetadata.h"

#include <mutex>

namespace engine {
namespace {

struct Store {
    std::mutex mutex;
    std::map<std::string, std::string> values;
};

Store& store() {
    static Store s;
    return s;
}

}  // namespace

void CrashReportMetadata::set(const std::string& key, std::string value) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    s.values[key] = std::move(value);
}

std::optional<std::string> CrashReportMetadata::get(const std::string& key) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    // Looking up with operator[] would insert an empty value for an unknown key.
    const auto it = s.values.find(key);
    return it == s.values.end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::map<std::string, std::string> CrashReportMetadata::all() {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    return s.values;
}

}  // namespace engine
