#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Assets whose files could not be read. A scene that uses one goes on without it (a sprite draws
// nothing, a clip plays silence), so the same broken file would otherwise be read and reported on
// every use, every frame: each file is reported once, as a console error naming it, and is not
// read again until the content folder changes. Safe from any thread.
class AssetFailures {
public:
    // Reports the file unless it already was.
    static void report(const std::filesystem::path& file, std::string_view why);
    // Whether the file was reported since the content last changed.
    static bool known(const std::filesystem::path& file);
    // The content changed: every file gets a fresh chance.
    static void forget();
};

}  // namespace engine
