#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

// Stored string preferences by key, kept in one file of the data folder. Changes stay in memory
// until save(), which replaces the file atomically.
class Preferences {
public:
    static constexpr const char* kFileName = "preferences.json";

    static std::optional<std::string> getString(const std::string& key);
    static std::string getString(const std::string& key, const std::string& fallback);
    static void setString(const std::string& key, std::string value);
    static bool hasKey(const std::string& key);
    static void deleteKey(const std::string& key);
    static void deleteAll();
    static void save();

    // Forgets what is in memory, so the next access reads the file again (another start).
    static void reload();

private:
    static void ensureLoaded();
    static std::filesystem::path file();

    static std::mutex mutex_;
    static std::optional<std::map<std::string, std::string>> values_;
};

}  // namespace engine
