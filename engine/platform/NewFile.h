#pragma once

#include <cstddef>
#include <filesystem>
#include <istream>

namespace engine {

// Copies what is left of the stream into a new file that only the user may read, in chunks of
// the given size, and flushes it to disk. Fails (IOError) when the path is taken, so that a file
// somebody put there in the meantime is never written through. A failed copy leaves no file.
void copyToNewFile(const std::filesystem::path& path, std::istream& source, std::size_t chunkBytes);

}  // namespace engine
