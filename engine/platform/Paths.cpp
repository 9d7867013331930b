/*
 * Resolves five folders on first use and remembers them. A getter stores its default, taken from
 * the environment or a fallback, so later changes to the environment go unnoticed; a setter
 * replaces the stored path. Both kinds go through get() and set(), which share one mutex and pick
 * the folder by a pointer to member.
 */
#include "engine/platform/Paths.h"

#include <cstdlib>
#include <mutex>
#include <optional>

#include "engine/core/AssetFailures.h"

namespace engine {
namespace {

struct Folders {
    std::mutex mutex;
    // An empty optional means that the folder was neither asked for nor set yet.
    std::optional<std::filesystem::path> content, data, documents, appData, temporary;
};

Folders& folders() {
    static Folders f;
    return f;
}

std::filesystem::path home() {
    const char* h = std::getenv("HOME");
    // An empty HOME counts as unset, since joining onto it would give a path relative to the
    // working directory.
    return h && *h ? std::filesystem::path(h) : std::filesystem::temp_directory_path();
}

std::filesystem::path fromEnvironment(const char* variable, const std::filesystem::path& fallback) {
    const char* value = std::getenv(variable);
    return value && *value ? std::filesystem::path(value) : fallback;
}

std::filesystem::path get(std::optional<std::filesystem::path> Folders::*member,
                          std::filesystem::path (*fallback)()) {
    Folders& f = folders();
    std::lock_guard lock(f.mutex);
    if (!(f.*member)) {
        // Runs with the lock held, so a fallback must not call get() or set() itself: the mutex is
        // not recursive.
        f.*member = fallback();
    }
    return *(f.*member);
}

void set(std::optional<std::filesystem::path> Folders::*member, std::filesystem::path path) {
    Folders& f = folders();
    std::lock_guard lock(f.mutex);
    f.*member = std::move(path);
}

}  // namespace

std::filesystem::path Paths::content() {
    return get(&Folders::content, [] { return fromEnvironment("VESK_CONTENT", "content"); });
}
void Paths::setContent(std::filesystem::path path) {
    set(&Folders::content, std::move(path));
    // By now set() has released the lock, so this call is free to read the paths.
    AssetFailures::forget();
}

std::filesystem::path Paths::persistentData() {
    return get(&Folders::data, &Paths::defaultPersistentData);
}
std::filesystem::path Paths::defaultPersistentData() {
    // Does not look at the stored path, so it gives the default even after setPersistentData().
    // The last folder is appended to the variable's value and to the fallback alike.
    return fromEnvironment("XDG_DATA_HOME", home() / ".local" / "share") / "VESK";
}
void Paths::setPersistentData(std::filesystem::path path) {
    set(&Folders::data, std::move(path));
}

std::filesystem::path Paths::documents() {
    return get(&Folders::documents,
               [] { return fromEnvironment("XDG_DOCUMENTS_DIR", home() / "Documents"); });
}
void Paths::setDocuments(std::filesystem::path path) {
    set(&Folders::documents, std::move(path));
}

std::filesystem::path Paths::applicationData() {
    return get(&Folders::appData,
               [] { return fromEnvironment("XDG_CONFIG_HOME", home() / ".config"); });
}
void Paths::setApplicationData(std::filesystem::path path) {
    set(&Folders::appData, std::move(path));
}

std::filesystem::path Paths::temporaryCache() {
    return get(&Folders::temporary, [] { return std::filesystem::temp_directory_path(); });
}
void Paths::setTemporaryCache(std::filesystem::path path) {
    set(&Folders::temporary, std::move(path));
}

}  // namespace engine
