/*
 * Checks a relative name part by part and joins it to a folder only if each part is a plain name.
 */
#include "engine/core/ContainedPath.h"

namespace engine {

bool isContainedPath(std::string_view relative) {
    if (relative.empty() || relative.front() == '/' || relative.back() == '/') {
        return false;
    }
    std::size_t start = 0;
    while (start <= relative.size()) {
        // Without a further slash, find gives npos, which min turns into the end. For "a/b" start
        // goes 0, 2, 4, and 4 exceeds the size 3.
        const std::size_t end = std::min(relative.find('/', start), relative.size());
        const std::string_view part = relative.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." || part.find('\0') != part.npos) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> containedIn(const std::filesystem::path& folder,
                                                 std::string_view relative) {
    if (!isContainedPath(relative)) {
        return std::nullopt;
    }
    return folder / std::filesystem::path(relative);
}

}  // namespace engine
