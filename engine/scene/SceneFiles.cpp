/*
 * Loads a scene in two steps. prepare() finds the file, parses it and checks the whole tree
 * without touching a scene; build() then makes the objects from the prepared tree and binds their
 * references. Both open the same "objects[i]" segments, so an error names the same place whichever
 * step finds it.
 */
#include "engine/scene/SceneFiles.h"

#include "engine/core/ContainedPath.h"
#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Json.h"
#include "engine/scene/ObjectTreeReader.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

// The file name travels with the tree because build() needs it for its messages.
struct PreparedFile final : PreparedScene {
    std::string file;
    Json tree;
};

}  // namespace

SceneFiles::SceneFiles(std::filesystem::path scenesFolder) : folder_(std::move(scenesFolder)) {}

std::shared_ptr<const PreparedScene> SceneFiles::prepare(const std::string& name) const {
    // A scene is named by one plain file name of the scenes folder.
    if (!isContainedPath(name) || name.find('/') != std::string::npos) {
        throw ArgumentError("'" + name + "' is no scene name.");
    }
    // The ending is appended to the name, not put in place of one: "level.2" gives "level.2.json".
    const std::filesystem::path file = folder_ / (name + ".json");
    if (!std::filesystem::is_regular_file(file)) {
        throw IOError("Scene '" + name + "' couldn't be loaded: no file " + file.string() + ".");
    }
    auto prepared = std::make_shared<PreparedFile>();
    prepared->file = file.string();
    prepared->tree = readJsonFile(file);
    LoadContext context(prepared->file);
    const Json& tree = prepared->tree;
    if (!tree.is_object() || !tree.contains("objects") || !tree["objects"].is_array()) {
        context.fail("a scene file holds an object with an \"objects\" list");
    }
    // All objects are checked before any is built: an unknown component type in the last one fails
    // here, with the scene still untouched.
    for (std::size_t i = 0; i < tree["objects"].size(); ++i) {
        LoadContext::Segment segment(context, "objects[" + std::to_string(i) + "]");
        ObjectTreeReader::validate(tree["objects"][i], context);
    }
    return prepared;
}

void SceneFiles::build(const PreparedScene& prepared, Scene& scene) const {
    // The cast to a reference throws std::bad_cast when the prepared scene came from another kind
    // of source.
    const auto& file = dynamic_cast<const PreparedFile&>(prepared);
    LoadContext context(file.file);
    const Json& objects = file.tree["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i) {
        LoadContext::Segment segment(context, "objects[" + std::to_string(i) + "]");
        bool active = true;
        SceneObject& root = ObjectTreeReader::build(objects[i], scene, nullptr, context, active);
        root.setActive(active);  // the scene is building: nothing wakes yet
    }
    // Runs after the loop, so an object in objects[0] may refer to one in objects[5].
    context.resolveReferences([&scene](const std::string& path) { return scene.find(path); });
}

}  // namespace engine
