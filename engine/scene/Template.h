#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/Json.h"

namespace engine {

// A template (prefab): an object tree read from content/prefabs/<name>.json, copied into a scene
// by instantiate().
class Template {
public:
    Template() = default;
    Template(std::string name, std::string file, std::shared_ptr<const Json> tree)
        : name_(std::move(name)), file_(std::move(file)), tree_(std::move(tree)) {}

    const std::string& name() const noexcept { return name_; }
    const std::string& file() const noexcept { return file_; }
    const Json& tree() const { return *tree_; }
    bool empty() const noexcept { return !tree_; }
    explicit operator bool() const noexcept { return !empty(); }

private:
    std::string name_;
    std::string file_;
    std::shared_ptr<const Json> tree_;
};

// The templates of the content folder, read once each.
class TemplateLibrary {
public:
    static TemplateLibrary& instance();

    void setFolder(std::filesystem::path folder);
    const std::filesystem::path& folder() const noexcept { return folder_; }
    // Throws IOError when there is no such template and FormatError when it is not valid JSON.
    Template load(const std::string& name);

private:
    std::mutex mutex_;
    std::filesystem::path folder_ = "content/prefabs";
    std::unordered_map<std::string, Template> loaded_;
};

// A template field names a template; one that cannot be read leaves the field empty and is
// reported once (a tree node built from a template fails its scene instead).
template <>
struct FieldCodec<Template> {
    static void read(const Json& json, Template& value, LoadContext& context);
    static void copy(const Template& from, Template& to, const CopyContext&) { to = from; }
};

// Reads a JSON file, failing with the file and the parser's words.
Json readJsonFile(const std::filesystem::path& file);

}  // namespace engine
