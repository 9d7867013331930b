#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/CopyContext.h"
#include "engine/scene/Json.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Method.h"

namespace engine {

template <class T, class Enable>
struct FieldCodec;

// The editor fields of a component type or a plain structure: each read from a scene file by
// name and copied when its object is copied.
template <class T>
class Fields {
public:
    struct Field {
        std::string name;
        std::function<void(const Json&, T&, LoadContext&)> read;
        std::function<void(const T&, T&, const CopyContext&)> copy;
    };

    template <class V, class C>
    requires std::is_base_of_v<C, T> Fields& field(std::string name, V C::*member) {
        fields_.push_back({std::move(name),
                           [member](const Json& json, T& target, LoadContext& context) {
                               FieldCodec<V, void>::read(json, target.*member, context);
                           },
                           [member](const T& from, T& to, const CopyContext& copies) {
                               FieldCodec<V, void>::copy(from.*member, to.*member, copies);
                           }});
        return *this;
    }

    // A field set through a setter, for values whose change has effects.
    template <class V, class C, class R>
    requires std::is_base_of_v<C, T> Fields& property(std::string name, R (C::*getter)() const,
                                                      void (C::*setter)(V)) {
        using Value = std::remove_cvref_t<V>;
        fields_.push_back({std::move(name),
                           [setter](const Json& json, T& target, LoadContext& context) {
                               Value value{};
                               FieldCodec<Value, void>::read(json, value, context);
                               (target.*setter)(std::move(value));
                           },
                           [getter, setter](const T& from, T& to, const CopyContext&) {
                               (to.*setter)(Value((from.*getter)()));
                           }});
        return *this;
    }

    // A member function that calls bound in scene files may name (see BoundCall).
    template <class C, class... Args>
    requires std::is_base_of_v<C, T> && std::is_base_of_v<Component, T> Fields& method(
        std::string name, void (C::*function)(Args...)) {
        Method::Call<Args...> call = [function](Component& target, Args... args) {
            (static_cast<T&>(target).*function)(std::forward<Args>(args)...);
        };
        methods_.push_back({std::move(name), typeid(void(Args...)), std::move(call)});
        return *this;
    }

    // The fields and methods of a base type, declared by its own describe().
    template <class Base>
    requires std::is_base_of_v<Base, T> Fields& inherit() {
        const auto& base = Fields<Base>::shared().methods();
        methods_.insert(methods_.end(), base.begin(), base.end());
        for (const auto& f : Fields<Base>::shared().all()) {
            fields_.push_back({f.name,
                               [read = f.read](const Json& json, T& target, LoadContext& context) {
                                   read(json, target, context);
                               },
                               [copy = f.copy](const T& from, T& to, const CopyContext& copies) {
                                   copy(from, to, copies);
                               }});
        }
        return *this;
    }

    const std::vector<Field>& all() const noexcept { return fields_; }
    const std::vector<Method>& methods() const noexcept { return methods_; }
    const Method* findMethod(std::string_view name) const {
        const auto it = std::find_if(methods_.begin(), methods_.end(),
                                     [name](const Method& m) { return m.name == name; });
        return it == methods_.end() ? nullptr : &*it;
    }
    const Field* find(std::string_view name) const {
        const auto it = std::find_if(fields_.begin(), fields_.end(),
                                     [name](const Field& f) { return f.name == name; });
        return it == fields_.end() ? nullptr : &*it;
    }

    // Reads every member of a JSON object into its field; a member named in `reserved` belongs
    // to the caller, any other unknown member fails.
    void read(const Json& json, T& target, LoadContext& context,
              std::initializer_list<std::string_view> reserved = {}) const {
        if (!json.is_object()) {
            context.fail("expected an object");
        }
        for (const auto& [key, value] : json.items()) {
            if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) {
                continue;
            }
            LoadContext::Segment segment(context, key);
            const Field* f = find(key);
            if (!f) {
                context.fail("unknown field '" + key + "'");
            }
            f->read(value, target, context);
        }
    }

    void copy(const T& from, T& to, const CopyContext& copies) const {
        for (const Field& f : fields_) {
            f.copy(from, to, copies);
        }
    }

    // The fields T declares in its static describe(Fields<T>&), collected once.
    static const Fields& shared() {
        static const Fields instance = [] {
            Fields f;
            T::describe(f);
            return f;
        }();
        return instance;
    }

private:
    std::vector<Field> fields_;
    std::vector<Method> methods_;
};

}  // namespace engine
