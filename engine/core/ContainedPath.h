#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Names that content gives for files inside one of its folders (resources, scenes, templates,
// streaming assets) are checked by path components, not by looking for ".." in the text: a
// contained path is relative and made of plain names only, with no "..", "." or empty part, so
// "ab..c" is a fine name and "a/../../b" or "/etc/passwd" is refused.
bool isContainedPath(std::string_view relative);

// folder / relative when relative is contained, nothing otherwise.
std::optional<std::filesystem::path> containedIn(const std::filesystem::path& folder,
                                                 std::string_view relative);

}  // namespace engine
