/*
 * Turns JSON nodes into scene objects, or checks them without making any. Both walks are recursive
 * and branch first on a "template" key, which leads into the tree of another file with a
 * LoadContext of its own. Building makes an inactive object, reads its header, adds its components
 * and then its children; on failure it destroys what it made and rethrows. References of plain
 * nodes gather in the caller's context, to be resolved by the caller after the last object is
 * built, while those inside a template are bound before its instance is returned.
 */
#include "engine/scene/ObjectTreeReader.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 8> kNodeKeys = {
    "name", "active", "tag", "hidden", "transform", "components", "children", "template"};
// An instance cannot add "components" or "children" of its own: checkKeys fails on them as unknown
// keys.
constexpr std::array<std::string_view, 6> kTemplateNodeKeys = {"name",   "active",    "tag",
                                                               "hidden", "transform", "template"};

template <std::size_t N>
void checkKeys(const Json& node, const std::array<std::string_view, N>& allowed,
               LoadContext& context) {
    if (!node.is_object()) {
        context.fail("expected an object");
    }
    for (const auto& [key, value] : node.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            // The segment is opened just for the failing key, so that the message's path ends with
            // it.
            LoadContext::Segment segment(context, key);
            context.fail("unknown key '" + key + "'");
        }
    }
}

const Json& listAt(const Json& node, const char* key, LoadContext& context) {
    // Static, because a reference to it is returned: a missing list reads as one without elements,
    // and callers need no separate case.
    static const Json empty = Json::array();
    if (!node.contains(key)) {
        return empty;
    }
    const Json& list = node[key];
    if (!list.is_array()) {
        LoadContext::Segment segment(context, key);
        context.fail("expected a list");
    }
    return list;
}

const ComponentType& componentType(const Json& component, LoadContext& context) {
    if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) {
        context.fail("a component needs a \"type\" text");
    }
    const std::string name = component["type"].get<std::string>();
    const ComponentType* type = ComponentRegistry::instance().find(name);
    if (!type) {
        LoadContext::Segment segment(context, "type");
        context.fail("unknown component type '" + name + "'");
    }
    return *type;
}

Template loadTemplate(const Json& node, LoadContext& context) {
    LoadContext::Segment segment(context, "template");
    if (!node["template"].is_string()) {
        context.fail("expected a template name");
    }
    try {
        // The library knows nothing of the node that asked. Its error is caught below and raised
        // again through fail(), which puts this node's file and path in front.
        return TemplateLibrary::instance().load(node["template"].get<std::string>());
    } catch (const Error& e) {
        context.fail(e.what());
    }
}

// Reads an optional value: a missing key gives the fallback, while a key that is present must
// decode or the codec fails with the key in the path.
template <class T>
T readValue(const Json& node, const char* key, T fallback, LoadContext& context) {
    if (!node.contains(key)) {
        return fallback;
    }
    LoadContext::Segment segment(context, key);
    T value{};
    FieldCodec<T>::read(node[key], value, context);
    return value;
}

void readTransform(const Json& node, Transform& transform, LoadContext& context) {
    if (!node.contains("transform")) {
        return;
    }
    LoadContext::Segment segment(context, "transform");
    const Json& t = node["transform"];
    checkKeys(t, std::array<std::string_view, 3>{"position", "rotation", "scale"}, context);
    transform.setLocalPosition(readValue(t, "position", Vector3{}, context));
    if (t.contains("rotation")) {
        const Json& r = t["rotation"];
        // A single number is a turn about z: 90 becomes {0, 0, 90}. A list goes through the
        // Vector3 codec.
        transform.setLocalEulerAngles(r.is_number() ? Vector3{0, 0, r.get<float>()}
                                                    : readValue(t, "rotation", Vector3{}, context));
    }
    if (t.contains("scale")) {
        const Json& s = t["scale"];
        // A single number scales all axes alike: 2 becomes {2, 2, 2}.
        transform.setLocalScale(s.is_number()
                                    ? Vector3{s.get<float>(), s.get<float>(), s.get<float>()}
                                    : readValue(t, "scale", Vector3::one(), context));
    }
}

void readHeader(const Json& node, SceneObject& object, LoadContext& context, bool& active) {
    // The object's present values serve as fallbacks. A new object keeps its defaults, and a
    // template instance keeps the name, tag and hidden state from its template unless the node
    // states others.
    object.setName(readValue<std::string>(node, "name", object.name(), context));
    object.setTag(readValue<std::string>(node, "tag", object.tag(), context));
    object.setHidden(readValue(node, "hidden", object.hidden(), context));
    active = readValue(node, "active", active, context);
    readTransform(node, object.transform(), context);
}

SceneObject& makeObject(Scene& scene, SceneObject* parent) {
    // Both branches switch the object off before it is handed out, so that components added later
    // don't wake.
    if (parent) {
        SceneObject& child = parent->createChild("GameObject");
        child.setActive(false);
        return child;
    }
    SceneObject& root = scene.createObject("GameObject");
    root.setActive(false);
    return root;
}

void addComponents(const Json& node, SceneObject& object, LoadContext& context) {
    const Json& components = listAt(node, "components", context);
    for (std::size_t i = 0; i < components.size(); ++i) {
        // The index goes into the path before the type is looked up, so an unknown type is
        // reported with its place in the list.
        LoadContext::Segment segment(context, "components[" + std::to_string(i) + "]");
        const ComponentType& type = componentType(components[i], context);
        Component& component = object.addComponent(type.create());
        type.read(components[i], component, context);
    }
}

// Builds the template's own tree, then lays the node's header over it. The active state is set
// twice: build() stores what the template's root asks for, and readHeader() replaces it only if
// the node has the key. A template with "active": false thus stays inactive under a node without
// the key, and becomes active under one with "active": true.
SceneObject& buildTemplateInstance(const Json& node, Scene& scene, SceneObject* parent,
                                   LoadContext& context, bool& active) {
    checkKeys(node, kTemplateNodeKeys, context);
    const Template t = loadTemplate(node, context);
    // A separate context makes messages name the template's file, and keeps its references apart
    // from the caller's, since their paths start at this root and not at the scene's.
    LoadContext inner(t.file());
    SceneObject& root = ObjectTreeReader::build(t.tree(), scene, parent, inner, active);
    // build() cleans up after its own failures, so only the steps after it need the guard.
    try {
        inner.resolveReferences([&root](const std::string& path) -> SceneObject* {
            return path.empty() ? &root : root.find(path);
        });
        readHeader(node, root, context, active);
    } catch (...) {
        root.destroyImmediate();  // nothing in it woke: no callbacks
        throw;
    }
    return root;
}

}  // namespace

// Checks names and structure only. Field values, header values and reference targets are not read
// here, so build() can still fail on a node that passed.
void ObjectTreeReader::validate(const Json& node, LoadContext& context) {
    if (node.is_object() && node.contains("template")) {
        checkKeys(node, kTemplateNodeKeys, context);
        const Template t = loadTemplate(node, context);
        LoadContext inner(t.file());
        // The walk goes on in the template's file, and from there into templates nested in it.
        validate(t.tree(), inner);
        return;
    }
    checkKeys(node, kNodeKeys, context);
    const Json& components = listAt(node, "components", context);
    for (std::size_t i = 0; i < components.size(); ++i) {
        LoadContext::Segment segment(context, "components[" + std::to_string(i) + "]");
        const ComponentType& type = componentType(components[i], context);
        for (const auto& [key, value] : components[i].items()) {
            // "type" chooses the component and is not one of its fields.
            if (key != "type" && !type.hasField(key)) {
                LoadContext::Segment field(context, key);
                context.fail("unknown field '" + key + "' of " + type.name());
            }
        }
    }
    const Json& children = listAt(node, "children", context);
    for (std::size_t i = 0; i < children.size(); ++i) {
        LoadContext::Segment segment(context, "children[" + std::to_string(i) + "]");
        validate(children[i], context);
    }
}

SceneObject& ObjectTreeReader::build(const Json& node, Scene& scene, SceneObject* parent,
                                     LoadContext& context, bool& active) {
    if (node.is_object() && node.contains("template")) {
        return buildTemplateInstance(node, scene, parent, context, active);
    }
    checkKeys(node, kNodeKeys, context);
    SceneObject& object = makeObject(scene, parent);
    try {
        // A node without "active" means an active object, whatever the caller's variable held
        // before.
        active = true;
        readHeader(node, object, context, active);
        // Components and children share the caller's context, so a reference may name an object
        // that comes later in the file.
        addComponents(node, object, context);
        const Json& children = listAt(node, "children", context);
        for (std::size_t i = 0; i < children.size(); ++i) {
            LoadContext::Segment segment(context, "children[" + std::to_string(i) + "]");
            bool childActive = true;
            SceneObject& child = build(children[i], scene, &object, context, childActive);
            child.setActive(childActive);  // its parent is inactive still: nothing wakes
        }
    } catch (...) {
        object.destroyImmediate();  // nothing in it woke: no callbacks
        // A failure deep in the tree passes through this handler at each level: the child's call
        // destroys the child, then its parent's call destroys the parent with the children
        // finished so far.
        throw;
    }
    return object;
}

}  // namespace engine
