/*
 * Maintains a tree of named objects, each owned by its parent's child list or, without a parent,
 * by its scene's root list. Moves go through detach(), moveToScene() when the scene changes, and
 * attach(), which update pointers and lists but call no hooks. Activation, component wake-up and
 * destruction are handed to the runtime reached through scene_. activeSelf_ holds what was asked
 * of this object, while activeInHierarchy_ is set by the runtime and depends on the ancestors too.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// From the back: removing the last object (as clearing a scene does) finds it at once.
template <class Owned>
typename std::vector<std::unique_ptr<Owned>>::iterator findOwned(
    std::vector<std::unique_ptr<Owned>>& list, const Owned* item) {
    const auto found =
        std::find_if(list.rbegin(), list.rend(), [item](const auto& p) { return p.get() == item; });
    // base() of a reverse iterator points one past the found element, hence the step back.
    return found == list.rend() ? list.end() : std::prev(found.base());
}

}  // namespace

SceneObject::SceneObject(std::string name, Scene& scene)
    : name_(std::move(name)), scene_(&scene), transform_(*this) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::create(std::string name) {
    return Runtime::current().scenes().activeScene().createObject(std::move(name));
}

SceneObject& SceneObject::createChild(std::string name) {
    auto object = std::make_unique<SceneObject>(std::move(name), *scene_);
    SceneObject& created = *object;
    created.parent_ = this;
    children_.push_back(std::move(object));
    // Under an inactive parent the child stays inactive until objectActivated() reaches it through
    // the parent.
    if (activeInHierarchy_) {
        scene_->runtime().objectActivated(created);
    }
    return created;
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    // A root counts as having an active parent unless its scene is being built. When the parent is
    // inactive, only the wish is recorded, and it takes effect when the parent is activated.
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : !scene_->building();
    if (!parentActive) {
        return;
    }
    if (active) {
        scene_->runtime().objectActivated(*this);
    } else {
        scene_->runtime().objectDeactivated(*this);
    }
}

SceneObject& SceneObject::child(std::size_t index) const {
    if (index >= children_.size()) {
        throw ArgumentOutOfRangeError("index");
    }
    return *children_[index];
}

int SceneObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    const auto it =
        std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    return static_cast<int>(it - list.begin());
}

void SceneObject::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = findOwned(list, this);
    auto self = std::move(*it);
    list.erase(it);
    // The size no longer includes this object: among four siblings, index 9 becomes 3, the last
    // place, and -2 becomes 0.
    const auto clamped =
        std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(list.size()));
    list.insert(list.begin() + clamped, std::move(self));
}

SceneObject* SceneObject::find(std::string_view path) const {
    const SceneObject* current = this;
    // "Arm/Hand" steps to the child "Arm", then to its child "Hand". An empty path gives this
    // object itself.
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        const auto& kids = current->children_;
        const auto it = std::find_if(kids.begin(), kids.end(), [head](const auto& c) {
            return c->name_ == head && !c->isDestroying();
        });
        if (it == kids.end()) {
            return nullptr;
        }
        current = it->get();
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(current);
}

std::string SceneObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

// Hands ownership to the caller, so dropping the result destroys the object. scene_ stays
// unchanged.
std::unique_ptr<SceneObject> SceneObject::detach() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = findOwned(list, this);
    auto self = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    return self;
}

void SceneObject::attach(std::unique_ptr<SceneObject> self, SceneObject* parent) {
    parent_ = parent;
    // A root goes into the list of scene_, which must therefore already be the new scene.
    auto& list = parent ? parent->children_ : scene_->roots_;
    list.push_back(std::move(self));
}

void SceneObject::moveToScene(Scene& scene) {
    // Changes the pointers of the whole subtree but no list, so for a root it belongs between
    // detach() and attach().
    scene_ = &scene;
    for (const auto& c : children_) {
        c->moveToScene(scene);
    }
}

void SceneObject::setParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    // The walk starts at the new parent itself, so an object cannot be its own parent either. It
    // comes before any change, and a throw leaves the tree as it was.
    for (const SceneObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            throw InvalidOperationError("An object cannot become a child of its own descendant.");
        }
    }
    // Read before detaching, while the old parent still determines the world values.
    const Vector3 worldPosition = transform_.position();
    const Quaternion worldRotation = transform_.rotation();
    const Vector3 worldScale = transform_.lossyScale();
    const bool wasActive = activeInHierarchy_;

    auto self = detach();
    if (parent && parent->scene_ != scene_) {
        moveToScene(*parent->scene_);
    }
    attach(std::move(self), parent);
    transform_.dirty_ = false;
    transform_.markDirty();

    if (worldPositionStays) {
        transform_.setPosition(worldPosition);
        transform_.setRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->transform_.lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 gives a local 3; a parent scale of 0 keeps
        // the world value instead of dividing by zero.
        auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_.setLocalScale({divide(worldScale.x, parentScale.x),
                                  divide(worldScale.y, parentScale.y),
                                  divide(worldScale.z, parentScale.z)});
    }

    // Hooks run only if the move changes whether the object is active; going from one active
    // parent to another calls none.
    const bool nowActive =
        activeSelf_ && (parent ? parent->activeInHierarchy_ : !scene_->building());
    if (wasActive && !nowActive) {
        scene_->runtime().objectDeactivated(*this);
    } else if (!wasActive && nowActive) {
        scene_->runtime().objectActivated(*this);
    }
}

Component& SceneObject::addComponent(std::unique_ptr<Component> component) {
    if (!component) {
        throw ArgumentNullError("component");
    }
    // The owner is set and the component stored before the runtime hears of it, because waking
    // reads owner_ and its hooks may look at the object.
    component->owner_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    scene_->runtime().componentAdded(added);
    return added;
}

void SceneObject::destroy() {
    scene_->runtime().destroyLater(*this);
}

void SceneObject::destroyImmediate() {
    // The object is freed when this returns, so the caller must not use it afterwards.
    scene_->runtime().destroyNow(*this);
}

void SceneObject::dontDestroyOnLoad() {
    if (parent_) {
        Console::warning("Only a root object can be kept across scene loads; '" + path() +
                         "' has a parent.");
        return;
    }
    Scene& persistent = scene_->runtime().scenes().persistentScene();
    if (scene_ == &persistent) {
        return;
    }
    // detach() must search the old scene's roots and attach() add to the new one's, so scene_
    // changes in between. The object stays active or inactive as it was, without hooks.
    auto self = detach();
    moveToScene(persistent);
    attach(std::move(self), nullptr);
}

}  // namespace engine
