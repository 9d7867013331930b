#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A node of a scene: a name, a tag, an active switch, a transform, ordered children and ordered
// components, all of which it owns.
class SceneObject final : public Object {
public:
    SceneObject(std::string name, Scene& scene);
    ~SceneObject() override;

    // A new root object in the active scene.
    static SceneObject& create(std::string name);
    // A new last child of this object.
    SceneObject& createChild(std::string name);

    const std::string& name() const noexcept { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const noexcept { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    bool hidden() const noexcept { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }

    bool activeSelf() const noexcept { return activeSelf_; }
    bool activeInHierarchy() const noexcept { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() noexcept { return transform_; }
    const Transform& transform() const noexcept { return transform_; }
    Scene& scene() const noexcept { return *scene_; }

    // Hierarchy.
    SceneObject* parent() const noexcept { return parent_; }
    void setParent(SceneObject* parent, bool worldPositionStays = true);
    const std::vector<std::unique_ptr<SceneObject>>& children() const noexcept { return children_; }
    std::size_t childCount() const noexcept { return children_.size(); }
    SceneObject& child(std::size_t index) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    // A descendant by a path of names separated by "/".
    SceneObject* find(std::string_view path) const;
    // The names from the root down to this object, separated by "/".
    std::string path() const;

    // Components.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        addComponent(std::move(component));
        return added;
    }
    Component& addComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const noexcept {
        return components_;
    }

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (auto* match = dynamic_cast<T*>(c.get()); match && !c->isDestroying()) {
                return match;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        collect(found);
        return found;
    }
    template <class T>
    T& getOrAddComponent() {
        if (T* existing = getComponent<T>()) {
            return *existing;
        }
        return addComponent<T>();
    }
    // This object first, then its descendants depth-first; inactive ones only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* own = getComponent<T>()) {
            return own;
        }
        for (const auto& c : children_) {
            if (T* found = c->getComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        collectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then its ancestors.
    template <class T>
    T* getComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_) {
            if (T* found = o->getComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    // Removes the object with its children at the end of the frame, or at once.
    void destroy();
    void destroyImmediate();
    // Keeps this root object when another scene is loaded.
    void dontDestroyOnLoad();

private:
    friend class Runtime;
    friend class Scene;
    friend class Transform;

    template <class T>
    void collect(std::vector<T*>& found) const {
        for (const auto& c : components_) {
            if (auto* match = dynamic_cast<T*>(c.get()); match && !c->isDestroying()) {
                found.push_back(match);
            }
        }
    }
    template <class T>
    void collectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        collect(found);
        for (const auto& c : children_) {
            c->collectInChildren(found, includeInactive);
        }
    }

    std::unique_ptr<SceneObject> detach();
    void attach(std::unique_ptr<SceneObject> self, SceneObject* parent);
    void moveToScene(Scene& scene);

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool hidden_ = false;
    Scene* scene_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
};

}  // namespace engine
