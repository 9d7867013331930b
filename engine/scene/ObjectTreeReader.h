#pragma once

#include "engine/scene/Json.h"
#include "engine/scene/LoadContext.h"

namespace engine {

class Scene;
class SceneObject;

// Builds objects from the JSON of a scene file or template:
//   {"name": "Button", "active": true, "tag": "UI", "hidden": false,
//    "transform": {"position": [x, y, z], "rotation": [x, y, z] or z, "scale": [x, y, z] or s},
//    "components": [{"type": "SpriteRenderer", "<field>": value, ...}],
//    "children": [ ...objects... ]}
// or an instance of a template, whose name, active, tag, hidden and transform the node may
// override:
//   {"template": "LoadingScreen", "name": "...", "transform": {...}}
// References inside a template are paths from its root ("" is the root itself); in a scene, paths
// from the scene's root objects.
class ObjectTreeReader {
public:
    // Checks keys, component types and field names without making anything.
    static void validate(const Json& node, LoadContext& context);

    // Makes the tree under parent (a root of the scene when null). Its root stays inactive so that
    // no component wakes before the references are bound; `active` receives the state the node
    // asks for. References of the tree are deferred in context, those of templates bound.
    static SceneObject& build(const Json& node, Scene& scene, SceneObject* parent,
                              LoadContext& context, bool& active);
};

}  // namespace engine
