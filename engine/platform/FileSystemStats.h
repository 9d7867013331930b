#pragma once

#include <cstdint>
#include <filesystem>

namespace engine {

// What the file system holding a path reports about its size.
struct FileSystemStats {
    std::int64_t blockSize = 0;
    // Blocks an ordinary (unprivileged) program may still fill.
    std::int64_t availableBlocks = 0;
    std::int64_t blockCount = 0;
};

// Throws IOError with the system's explanation when the path cannot be queried.
FileSystemStats fileSystemStats(const std::filesystem::path& path);

}  // namespace engine
