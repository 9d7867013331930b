/*
 * Keeps one object of a list active and the others hidden. The setters go through show, which
 * clamps the index, renders and then raises the change event. An index written straight into the
 * field is noticed in awake or update, by comparison with the last one applied, and raises no
 * event. The codec at the end reads the saved components as object paths and fills them in later,
 * when each reference is resolved.
 */
#include "src/ui/ObjectSequence.h"

#include <algorithm>
#include <typeindex>

#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"

namespace VeskUtils::Visual {

void ObjectSequence::describe(engine::Fields<ObjectSequence>& f) {
    f.field("children", &ObjectSequence::children)
        .field("_currentChild", &ObjectSequence::_currentChild)
        .field("NameOfComponentToSave", &ObjectSequence::NameOfComponentToSave)
        .field("SavedComponents", &ObjectSequence::savedComponentsField_)
        .field("startRandom", &ObjectSequence::startRandom);
}

void ObjectSequence::setCurrentChildIndex(unsigned int spriteIndex) {
    show(spriteIndex, std::to_string(spriteIndex));
}

// A negative index wraps to a huge unsigned one and so ends at the last child; the text is made
// before the cast, so the warning still says -1.
void ObjectSequence::setCurrentChildIndex(int spriteIndex) {
    show(static_cast<unsigned int>(spriteIndex), std::to_string(spriteIndex));
}

void ObjectSequence::setRandomCurrentChildIndex() {
    setCurrentChildIndex(engine::Random::range(0, static_cast<int>(children.size())));
}

engine::Ref<engine::SceneObject> ObjectSequence::CurrentChild() const {
    return _currentChild < children.size() ? children[_currentChild] : nullptr;
}

// The render here is needed for index 0: both index fields begin at 0, so showEditedChild sees no
// change and returns before drawing anything.
void ObjectSequence::start() {
    if (startRandom) {
        setRandomCurrentChildIndex();
    }
    render();
}

void ObjectSequence::show(unsigned int asked, const std::string& askedText) {
    // With 4 children, asking for 7 gives 3 and a warning. The event below is raised even when the
    // index stays as it was.
    _currentChild = clamped(asked);
    if (_currentChild != asked) {
        engine::Console::warning("Cannot set current sprite index to " + askedText + ", using " +
                                 std::to_string(_currentChild) + " instead!");
    }
    _actualCurrentChild = _currentChild;
    render();
    DispatchChangeEvent();
}

// Without children there is no last child: the index stays 0 and nothing is shown.
unsigned int ObjectSequence::clamped(unsigned int index) const {
    if (index < children.size()) {
        return index;
    }
    return children.empty() ? 0 : static_cast<unsigned int>(children.size() - 1);
}

void ObjectSequence::render() {
    const auto shown = std::count_if(children.begin(), children.end(), [](const auto& child) {
        return child && child->activeSelf();
    });
    const engine::Ref<engine::SceneObject> current = CurrentChild();
    // Leaves early so that update and repeated calls do not switch the current child off and on
    // again.
    if (shown == 1 && current && current->activeSelf()) {
        return;
    }
    for (const auto& child : children) {
        if (child) {
            child->setActive(false);
        }
    }
    if (current) {
        current->setActive(true);
    }
}

void ObjectSequence::showEditedChild() {
    if (_currentChild == _actualCurrentChild) {
        return;
    }
    // An edited 9 among 3 children becomes 2, without a warning.
    _currentChild = clamped(_currentChild);
    render();
    _actualCurrentChild = _currentChild;
}

engine::Component* ObjectSequence::savedComponentAt(unsigned int index) const {
    if (SavedComponents.empty()) {
        return nullptr;
    }
    if (index >= SavedComponents.size()) {
        const auto last = SavedComponents.size() - 1;
        engine::Console::warning("Cannot get saved compoment " + std::to_string(index) +
                                 ", using " + std::to_string(last) + " instead!");
        index = static_cast<unsigned int>(last);
    }
    return SavedComponents[index].get();
}

}  // namespace VeskUtils::Visual

namespace engine {

namespace {

Component* componentNamed(const SceneObject& object, const std::string& typeName,
                          const LoadContext& context) {
    // The code relies on fail not returning: the type is dereferenced right after the check, and
    // the function ends on a fail without a value.
    const ComponentType* type = ComponentRegistry::instance().find(typeName);
    if (!type) {
        context.fail("'" + typeName + "' (NameOfComponentToSave) is not a component type");
    }
    for (const auto& component : object.components()) {
        // Compares the exact dynamic type, so a component of a derived class does not match.
        if (std::type_index(typeid(*component)) == type->type()) {
            return component.get();
        }
    }
    context.fail("object '" + object.path() + "' has no " + typeName);
}

}  // namespace

void FieldCodec<VeskUtils::Visual::ObjectSequence::SavedComponentsField>::read(
    const Json& json, Field& value, LoadContext& context) {
    if (!json.is_array()) {
        context.fail("expected a list");
    }
    auto& owner = value.owner;
    // All slots exist before any reference is resolved, so each one fills its own index in
    // whatever order they come; null entries stay empty.
    owner.SavedComponents.assign(json.size(), nullptr);
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (json[i].is_null()) {
            continue;
        }
        LoadContext::Segment segment(context, "[" + std::to_string(i) + "]");
        if (!json[i].is_string()) {
            context.fail("expected an object path");
        }
        // The component name is read when the reference resolves, so it may follow this list in
        // the scene file. The owner is held by reference and must not move until then.
        context.deferReference(json[i].get<std::string>(), [&owner, i](SceneObject& target,
                                                                       const LoadContext& ctx) {
            owner.SavedComponents.at(i) = componentNamed(target, owner.NameOfComponentToSave, ctx);
        });
    }
}

// The field is only a reference to its owner, so the lists behind the two owners are copied
// instead.
void FieldCodec<VeskUtils::Visual::ObjectSequence::SavedComponentsField>::copy(
    const Field& from, Field& to, const CopyContext& copies) {
    FieldCodec<std::vector<Ref<Component>>>::copy(from.owner.SavedComponents,
                                                  to.owner.SavedComponents, copies);
}

}  // namespace engine
