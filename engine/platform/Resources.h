#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Packaged resources under the content's Resources folder, named by their path without extension
// ("Texts/loading" for Resources/Texts/loading.json).
class Resources {
public:
    // The first file of the path with one of the extensions, in the order given.
    static std::optional<std::filesystem::path> find(
        std::string_view path, std::initializer_list<std::string_view> extensions);
    // A text resource (.txt, .json, .xml, .csv, .bytes); nothing when there is none.
    static std::optional<std::string> loadText(std::string_view path);
};

// Reads a whole file; nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

}  // namespace engine
