/*
 * Holds a scene's root objects, activating new ones through the runtime unless the scene is being
 * built, and destroying them through it.
 */
#include "engine/core/Scene.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace engine {

Scene::Scene(std::string name, Runtime& runtime) : name_(std::move(name)), runtime_(runtime) {}

Scene::~Scene() {
    clear();
}

SceneObject& Scene::createObject(std::string name) {
    auto object = std::make_unique<SceneObject>(std::move(name), *this);
    SceneObject& created = *object;
    roots_.push_back(std::move(object));
    if (!building_) {
        runtime_.objectActivated(created);
    }
    return created;
}

SceneObject* Scene::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name() == head && !root->isDestroying()) {
            // For "A/B/C" the root "A" looks up "B/C"; when that fails, no second root named "A"
            // is tried.
            return slash == std::string_view::npos ? root.get()
                                                   : root->find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

void Scene::clear() {
    // destroyNow() takes the object out of roots_; looping until empty also catches roots created
    // by hooks.
    while (!roots_.empty()) {
        runtime_.destroyNow(*roots_.back());
    }
}

}  // namespace engine
