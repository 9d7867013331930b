#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Replaces a file's content as one step: the bytes go to a temporary file beside it, which is
// flushed to disk and then renamed over the old one. A crash leaves the old or the new file,
// never a torn one. Throws IOError on failure, leaving the old file as it was.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
