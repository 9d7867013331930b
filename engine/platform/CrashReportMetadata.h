#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

// Key/value notes that a crash report would carry (the scene last loaded, for instance). Kept in
// memory; callable from any thread.
class CrashReportMetadata {
public:
    static void set(const std::string& key, std::string value);
    static std::optional<std::string> get(const std::string& key);
    static std::map<std::string, std::string> all();
};

}  // namespace engine
