#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

// A component type as scene files know it: its name, how to make one, and its editor fields.
class ComponentType {
public:
    const std::string& name() const noexcept { return name_; }
    std::type_index type() const noexcept { return type_; }
    std::unique_ptr<Component> create() const { return create_(); }
    bool hasField(std::string_view field) const { return hasField_(field); }
    void read(const Json& json, Component& target, LoadContext& context) const {
        read_(json, target, context);
    }
    void copy(const Component& from, Component& to, const CopyContext& copies) const {
        copy_(from, to, copies);
    }
    // A method declared for scene files; null when the type has none of that name.
    const Method* method(std::string_view name) const { return method_(name); }
    // The first component of this type (or one derived from it) on the object.
    Component* findOn(const SceneObject& object) const { return findOn_(object); }

private:
    friend class ComponentRegistry;
    ComponentType(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}

    std::string name_;
    std::type_index type_;
    std::function<std::unique_ptr<Component>()> create_;
    std::function<bool(std::string_view)> hasField_;
    std::function<void(const Json&, Component&, LoadContext&)> read_;
    std::function<void(const Component&, Component&, const CopyContext&)> copy_;
    std::function<const Method*(std::string_view)> method_;
    std::function<Component*(const SceneObject&)> findOn_;
};

// Every component type that scene files and templates may name. A type registers once, at start,
// with its editor fields from its static describe(Fields<T>&).
class ComponentRegistry {
public:
    static ComponentRegistry& instance();

    template <class T>
    void add(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        static_assert(std::is_default_constructible_v<T>,
                      "a registered component is made by the scene loader");
        auto type = std::unique_ptr<ComponentType>(new ComponentType(std::move(name), typeid(T)));
        type->create_ = [] { return std::make_unique<T>(); };
        type->hasField_ = [](std::string_view field) {
            return describedFields<T>().find(field) != nullptr;
        };
        type->read_ = [](const Json& json, Component& target, LoadContext& context) {
            describedFields<T>().read(json, static_cast<T&>(target), context, {"type"});
        };
        type->copy_ = [](const Component& from, Component& to, const CopyContext& copies) {
            describedFields<T>().copy(static_cast<const T&>(from), static_cast<T&>(to), copies);
        };
        type->method_ = [](std::string_view method) {
            return describedFields<T>().findMethod(method);
        };
        type->findOn_ = [](const SceneObject& object) -> Component* {
            return object.getComponent<T>();
        };
        insert(std::move(type));
    }

    const ComponentType* find(std::string_view name) const;
    const ComponentType* find(std::type_index type) const;

private:
    template <class T>
    static const Fields<T>& describedFields() {
        if constexpr (Describable<T>) {
            return Fields<T>::shared();
        } else {
            static const Fields<T> none;
            return none;
        }
    }
    void insert(std::unique_ptr<ComponentType> type);

    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName_;
    std::unordered_map<std::type_index, const ComponentType*> byType_;
};

}  // namespace engine
