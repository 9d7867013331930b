#pragma once

#include <filesystem>
#include <optional>

namespace vesk {

// The content folder of an installed tree, found from the program's own place (share/vesk beside
// its bin/ folder), so that a tree moved elsewhere still finds it. None in a build tree.
std::optional<std::filesystem::path> installedContent();

}  // namespace vesk
