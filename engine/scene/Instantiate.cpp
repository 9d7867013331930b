/*
 * Copies come about in two ways: a template is built from its JSON by ObjectTreeReader, a live
 * object by walking its tree. The live copy runs in passes: check that the component types are
 * registered, make the objects and components while recording original and copy pairs in a
 * CopyContext, then copy the field values. Either way the root of the copy stays inactive until
 * the end, when it takes the active state of its source.
 */
#include "engine/scene/Instantiate.h"

#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectTreeReader.h"

namespace engine {
namespace {

Scene& targetScene(SceneObject* parent) {
    return parent ? parent->scene() : Runtime::current().scenes().activeScene();
}

// typeid on the reference gives the component's dynamic type, so the lookup finds the derived
// type's entry, not one for Component.
const ComponentType& registeredType(const Component& component) {
    const ComponentType* type = ComponentRegistry::instance().find(typeid(component));
    if (!type) {
        throw NotSupportedError("A component of type '" + typeName(typeid(component)) +
                                "' cannot be copied: it is not registered.");
    }
    return *type;
}

// Every component of the tree can be copied: checked first, so that a failure leaves nothing.
void checkCopyable(const SceneObject& original) {
    for (const auto& component : original.components()) {
        registeredType(*component);
    }
    for (const auto& child : original.children()) {
        checkCopyable(*child);
    }
}

struct CopiedComponent {
    const ComponentType* type;
    const Component* original;
    Component* copy;
};

SceneObject& copyTree(const SceneObject& original, Scene& scene, SceneObject* parent,
                      CopyContext& copies, std::vector<CopiedComponent>& components) {
    SceneObject& copy =
        parent ? parent->createChild(original.name()) : scene.createObject(original.name());
    // Inactive before the first component is added, so that none wakes while the tree is half made
    // and its fields still hold defaults.
    copy.setActive(false);
    copy.setTag(original.tag());
    copy.setHidden(original.hidden());
    copy.transform().setLocalPosition(original.transform().localPosition());
    copy.transform().setLocalEulerAngles(original.transform().localEulerAngles());
    copy.transform().setLocalScale(original.transform().localScale());
    copies.map(&original, &copy);
    for (const auto& component : original.components()) {
        const ComponentType& type = registeredType(*component);
        Component& made = copy.addComponent(type.create());
        made.setEnabled(component->enabled());
        copies.map(component.get(), &made);
        components.push_back({&type, component.get(), &made});
    }
    for (const auto& child : original.children()) {
        SceneObject& childCopy = copyTree(*child, scene, &copy, copies, components);
        // The child can take its own state at once, since the root above it is still inactive; the
        // root's state is left to instantiate().
        childCopy.setActive(child->activeSelf());
    }
    return copy;
}

}  // namespace

SceneObject& instantiate(const Template& original, SceneObject* parent) {
    if (original.empty()) {
        throw ArgumentNullError("original");
    }
    LoadContext context(original.file());
    bool active = true;
    // A node with only a "template" key takes the template branch of build(), which binds the
    // references inside before it returns, so nothing is left to resolve in this context.
    SceneObject& root = ObjectTreeReader::build(Json{{"template", original.name()}},
                                                targetScene(parent), parent, context, active);
    root.setName(root.name() + "(Clone)");
    root.setActive(active);
    return root;
}

SceneObject& instantiate(const SceneObject& original, SceneObject* parent) {
    checkCopyable(original);
    CopyContext copies;
    std::vector<CopiedComponent> components;
    SceneObject& root = copyTree(original, targetScene(parent), parent, copies, components);
    // This waits until the whole tree is mapped: a field of the first component may refer to an
    // object in the last child, whose copy must already be in copies.
    for (const CopiedComponent& c : components) {
        c.type->copy(*c.original, *c.copy, copies);
    }
    root.setName(original.name() + "(Clone)");
    root.setActive(original.activeSelf());
    return root;
}

}  // namespace engine
