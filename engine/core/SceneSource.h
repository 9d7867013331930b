#pragma once

#include <memory>
#include <string>

namespace engine {

class Scene;

// What a scene source has read about a scene, ready to be built.
class PreparedScene {
public:
    virtual ~PreparedScene() = default;
};

// Where scenes come from. prepare() may run on a worker thread and throws when the scene cannot be
// read; build() runs on the main thread and fills the scene.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual std::shared_ptr<const PreparedScene> prepare(const std::string& name) const = 0;
    virtual void build(const PreparedScene& prepared, Scene& scene) const = 0;
};

}  // namespace engine
