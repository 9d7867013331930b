/*
 * Keeps one process-wide set of failed paths behind a mutex. Paths are compared as written, so a/b
 * and a/./b count as two files.
 */
#include "engine/core/AssetFailures.h"

#include <mutex>
#include <set>
#include <string>

#include "engine/core/Console.h"

namespace engine {
namespace {

struct Failures {
    std::mutex mutex;
    std::set<std::filesystem::path> files;
};

Failures& failures() {
    static Failures f;
    return f;
}

}  // namespace

void AssetFailures::report(const std::filesystem::path& file, std::string_view why) {
    {
        Failures& f = failures();
        std::lock_guard lock(f.mutex);
        // Testing and adding are one step under the lock, so of two threads failing on one file
        // only one logs it.
        if (!f.files.insert(file).second) {
            return;
        }
    }
    Console::error("The asset file " + file.string() + " cannot be used: " + std::string(why));
}

bool AssetFailures::known(const std::filesystem::path& file) {
    Failures& f = failures();
    std::lock_guard lock(f.mutex);
    return f.files.contains(file);
}

void AssetFailures::forget() {
    Failures& f = failures();
    std::lock_guard lock(f.mutex);
    f.files.clear();
}

}  // namespace engine
