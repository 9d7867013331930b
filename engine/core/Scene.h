#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;
class SceneObject;

// The root objects of one loaded scene, owned by it.
class Scene {
public:
    Scene(std::string name, Runtime& runtime);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const noexcept { return name_; }
    Runtime& runtime() const noexcept { return runtime_; }

    SceneObject& createObject(std::string name);
    const std::vector<std::unique_ptr<SceneObject>>& rootObjects() const noexcept { return roots_; }
    // An object by a path of names from a root, separated by "/".
    SceneObject* find(std::string_view path) const;

    // While a scene is being built its objects wait to be activated until it is complete.
    bool building() const noexcept { return building_; }
    void setBuilding(bool building) { building_ = building; }

    // Destroys every object at once, with its callbacks.
    void clear();

private:
    friend class SceneObject;

    std::string name_;
    Runtime& runtime_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    bool building_ = false;
};

}  // namespace engine
