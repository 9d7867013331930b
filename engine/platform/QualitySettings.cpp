/*
 * Reads the level names and the default from a settings file on first use and keeps them, with the
 * current level, in one function-local static. The public calls take mutex() before they reach
 * that state, through levels() or, in reload(), through loaded(). setLevel() changes memory only.
 */
#include "engine/platform/QualitySettings.h"

#include <mutex>
#include <optional>

#include "engine/core/Errors.h"
#include "engine/platform/SettingsFile.h"

namespace engine {
namespace {

struct Levels {
    std::vector<std::string> names;
    int current = 0;
    int initial = 0;
};

std::mutex& mutex() {
    static std::mutex m;
    return m;
}

std::optional<Levels>& loaded() {
    static std::optional<Levels> levels;
    return levels;
}

// The caller must hold mutex() for as long as it uses the returned reference.
Levels& levels() {
    auto& l = loaded();
    if (!l) {
        const SettingsFile& file = SettingsFile::named("quality");
        Levels read{file.textList("names"), static_cast<int>(file.integer("defaultLevel"))};
        // With three names the default may be 0, 1 or 2. The check runs on a local value, so a
        // refused file leaves nothing loaded and the next call tries again.
        if (read.names.empty() || read.current < 0 ||
            read.current >= static_cast<int>(read.names.size())) {
            throw SettingsError("The settings file '" + file.path().string() +
                                "' must name at least one level and a default among them.");
        }
        // setLevel() moves current, while initial keeps the file's default.
        read.initial = read.current;
        l = std::move(read);
    }
    return *l;
}

}  // namespace

std::vector<std::string> QualitySettings::names() {
    std::lock_guard lock(mutex());
    return levels().names;
}

int QualitySettings::count() {
    std::lock_guard lock(mutex());
    return static_cast<int>(levels().names.size());
}

int QualitySettings::currentLevel() {
    std::lock_guard lock(mutex());
    return levels().current;
}

int QualitySettings::defaultLevel() {
    std::lock_guard lock(mutex());
    return levels().initial;
}

void QualitySettings::setLevel(int index) {
    std::lock_guard lock(mutex());
    Levels& l = levels();
    if (index < 0 || index >= static_cast<int>(l.names.size())) {
        throw ArgumentOutOfRangeError("index");
    }
    l.current = index;
}

void QualitySettings::reload() {
    std::lock_guard lock(mutex());
    loaded().reset();
}

}  // namespace engine
