/*
 * Writes to a uniquely named sibling, syncs and closes it, then renames it over the target; an
 * IOError on the way removes the sibling and is passed on.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "engine/core/Errors.h"
#include "engine/platform/FileDescriptor.h"

namespace engine {
namespace {

void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // rename() cannot cross file systems, so the temporary file shares the target's folder. For
    // "a/b.txt" the pattern is "a/.b.txt.XXXXXX".
    std::filesystem::path temporary = folder / ("." + path.filename().string() + ".XXXXXX");
    FileDescriptor file = FileDescriptor::createUnique(temporary);
    try {
        file.writeAll(bytes.data(), bytes.size());
        file.syncAndClose();
        if (std::rename(temporary.c_str(), path.c_str()) != 0) {
            failOnFile("Cannot replace", path);
        }
    } catch (const IOError&) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The new name is an entry in the folder, which needs its own sync to survive a power loss.
    syncFolder(folder);
}

}  // namespace engine
