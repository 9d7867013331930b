#include "engine/platform/FileSystemStats.h"

#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Errors.h"

namespace engine {

FileSystemStats fileSystemStats(const std::filesystem::path& path) {
    struct statvfs stats {};
    if (::statvfs(path.c_str(), &stats) != 0) {
        throw IOError(std::strerror(errno));
    }
    // Block counts are in units of the fragment size.
    return {static_cast<std::int64_t>(stats.f_frsize), static_cast<std::int64_t>(stats.f_bavail),
            static_cast<std::int64_t>(stats.f_blocks)};
}

}  // namespace engine
