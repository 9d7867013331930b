/*
 * Keeps string preferences in one static map, filled from the file on first access and written
 * back only by save(). Reads, changes and save() take mutex_ and then call ensureLoaded() before
 * they use the map. A disengaged values_ means not loaded yet, which is how reload() makes the
 * next access read the file.
 */
#include "engine/platform/Preferences.h"

#include <optional>
#include <string>

#include "engine/core/Console.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Json.h"

namespace engine {

std::mutex Preferences::mutex_;
std::optional<std::map<std::string, std::string>> Preferences::values_;

std::filesystem::path Preferences::file() {
    return Paths::persistentData() / kFileName;
}

// The caller must hold mutex_, since this fills the shared map.
void Preferences::ensureLoaded() {
    if (values_) {
        return;
    }
    // Engaged before the read, so a missing or unreadable file leaves an empty map and is not
    // tried again on every access.
    values_.emplace();
    const std::optional<std::string> text = readFile(file());
    if (!text) {
        return;
    }
    const auto json = Json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        Console::warning("Stored preferences are unreadable and were ignored: " + file().string());
        return;
    }
    for (const auto& [key, value] : json.items()) {
        // Members that are not strings are skipped: {"a": "x", "b": 3} loads only a.
        if (value.is_string()) {
            (*values_)[key] = value.get<std::string>();
        }
    }
}

std::optional<std::string> Preferences::getString(const std::string& key) {
    std::lock_guard lock(mutex_);
    ensureLoaded();
    const auto it = values_->find(key);
    return it == values_->end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::string Preferences::getString(const std::string& key, const std::string& fallback) {
    return getString(key).value_or(fallback);
}

void Preferences::setString(const std::string& key, std::string value) {
    std::lock_guard lock(mutex_);
    ensureLoaded();
    (*values_)[key] = std::move(value);
}

bool Preferences::hasKey(const std::string& key) {
    // getString() takes mutex_, which is not recursive, so it must not be held here.
    return getString(key).has_value();
}

void Preferences::deleteKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    ensureLoaded();
    values_->erase(key);
}

void Preferences::deleteAll() {
    std::lock_guard lock(mutex_);
    ensureLoaded();
    values_->clear();
}

void Preferences::save() {
    std::lock_guard lock(mutex_);
    ensureLoaded();
    Json json = Json::object();
    for (const auto& [key, value] : *values_) {
        json[key] = value;
    }
    std::filesystem::create_directories(file().parent_path());
    writeFileAtomically(file(), json.dump(1));
}

void Preferences::reload() {
    std::lock_guard lock(mutex_);
    // Changes not yet saved are dropped as well.
    values_.reset();
}

}  // namespace engine
