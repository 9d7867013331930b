/*
 * Streams a source into a freshly created file chunk by chunk, and deletes that file again on an
 * IOError.
 */
#include "engine/platform/NewFile.h"

#include <system_error>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/platform/FileDescriptor.h"

namespace engine {

void copyToNewFile(const std::filesystem::path& path, std::istream& source,
                   std::size_t chunkBytes) {
    // Stays outside the try, so that a file already at the path is not removed.
    FileDescriptor file = FileDescriptor::createNew(path);
    try {
        std::vector<char> chunk(chunkBytes);
        while (source) {
            source.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            // The last read may come up short: 10 bytes in chunks of 4 are written as 4, 4 and 2.
            file.writeAll(chunk.data(), static_cast<std::size_t>(source.gcount()));
        }
        file.syncAndClose();
    } catch (const IOError&) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        throw;
    }
}

}  // namespace engine
