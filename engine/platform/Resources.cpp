/*
 * Turns a resource name without extension into a file under the resources folder and reads it
 * whole. Text loading and the report of absent resources both go through find(), so they agree on
 * what counts as present.
 */
#include "engine/platform/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/core/AssetFailures.h"
#include "engine/core/ContainedPath.h"
#include "engine/platform/Paths.h"

namespace engine {

std::optional<std::filesystem::path> Resources::find(
    std::string_view path, std::initializer_list<std::string_view> extensions) {
    const auto inside = containedIn(Paths::resources(), path);
    if (!inside) {
        return std::nullopt;
    }
    const std::filesystem::path& base = *inside;
    for (std::string_view extension : extensions) {
        std::filesystem::path candidate = base;
        // Appends to the file name without a separator: "Texts/loading" is tried as
        // "Texts/loading.txt", then "Texts/loading.json".
        candidate += extension;
        std::error_code error;
        // With the error code, a path that cannot be examined counts as no match instead of
        // throwing.
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

const std::initializer_list<std::string_view> Resources::kTextExtensions = {".txt", ".json", ".xml",
                                                                            ".csv", ".bytes"};

std::optional<std::string> Resources::loadText(std::string_view path) {
    const auto file = find(path, kTextExtensions);
    return file ? readFile(*file) : std::nullopt;
}

void Resources::reportUnlessPresent(std::string_view path,
                                    std::initializer_list<std::string_view> extensions,
                                    std::string_view kind) {
    if (!find(path, extensions)) {
        AssetFailures::report(Paths::resources() / path,
                              "there is no " + std::string(kind) + " of this name");
    }
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes and line ends as stored. An empty file gives an empty string,
    // not nothing.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace engine
