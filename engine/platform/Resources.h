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
    // What a text resource's file may end with, in the order they are looked for.
    static const std::initializer_list<std::string_view> kTextExtensions;

    // A text resource (kTextExtensions); nothing when there is none.
    static std::optional<std::string> loadText(std::string_view path);
    // Reports, once, a resource that content names but does not hold with any of the extensions
    // (one that is there but broken was reported by whoever could not read it).
    static void reportUnlessPresent(std::string_view path,
                                    std::initializer_list<std::string_view> extensions,
                                    std::string_view kind);
};

// Reads a whole file; nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

}  // namespace engine
