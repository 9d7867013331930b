/*
 * Reads templates by name and keeps them: the first request parses the file, and later ones get a
 * copy of the Template that shares the same constant JSON tree. load() throws when a template
 * cannot be had, while the field codec turns that error into a report and an empty value.
 */
#include "engine/scene/Template.h"

#include <fstream>
#include <sstream>

#include "engine/core/AssetFailures.h"
#include "engine/core/ContainedPath.h"
#include "engine/core/Errors.h"

namespace engine {

Json readJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw IOError("Cannot read '" + file.string() + "'.");
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        return Json::parse(text.str());
    } catch (const Json::exception& e) {  // a syntax error or a number out of range
        throw FormatError(file.string() + ": " + e.what());
    }
}

TemplateLibrary& TemplateLibrary::instance() {
    static TemplateLibrary library;
    return library;
}

void TemplateLibrary::setFolder(std::filesystem::path folder) {
    std::lock_guard lock(mutex_);
    folder_ = std::move(folder);
    // The same name may mean another file in the new folder. Templates already handed out keep
    // their trees through the shared pointer.
    loaded_.clear();
}

Template TemplateLibrary::load(const std::string& name) {
    // Held while the file is read too, so two threads that ask for the same template parse it
    // once.
    std::lock_guard lock(mutex_);
    if (const auto it = loaded_.find(name); it != loaded_.end()) {
        return it->second;
    }
    const auto inside = containedIn(folder_, name);
    if (!inside) {
        throw IOError("No template named '" + name + "'.");
    }
    const std::filesystem::path file = inside->string() + ".json";
    if (!std::filesystem::is_regular_file(file)) {
        throw IOError("No template named '" + name + "' (" + file.string() + ").");
    }
    Template loaded(name, file.string(), std::make_shared<const Json>(readJsonFile(file)));
    // Reached only after a successful parse: a failed load leaves no entry, and the next call
    // tries the file again.
    loaded_.emplace(name, loaded);
    return loaded;
}

void FieldCodec<Template>::read(const Json& json, Template& value, LoadContext& context) {
    value = {};
    if (json.is_null()) {
        return;
    }
    if (!json.is_string()) {
        context.fail("expected a template name");
    }
    TemplateLibrary& library = TemplateLibrary::instance();
    const std::string name = json.get<std::string>();
    const std::filesystem::path file = library.folder() / (name + ".json");
    // A file that failed before is neither read nor reported again; the value stays empty.
    if (AssetFailures::known(file)) {
        return;
    }
    try {
        value = library.load(name);
    } catch (const Error& e) {
        AssetFailures::report(file, e.what());
    }
}

}  // namespace engine
