/*
 * Turns JSON values into typed fields and copies those fields from one object to another, choosing
 * the code by the field's type at compile time. A read either fills the value or reports through
 * the context, and the code after a report relies on fail not returning. Lists and described
 * structures pass each part on to the codec of its own type, so they nest freely. References
 * cannot be filled at once: their read leaves a callback with the context, and their copy looks
 * the target up in the CopyContext.
 */
#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/CopyContext.h"
#include "engine/scene/Json.h"
#include "engine/scene/LoadContext.h"

namespace engine {

// Declared ahead because Describable below names it; its header is included further down, after
// the codecs it can build on.
template <class T>
class Fields;

// How a value of an editor field is read from a scene file and copied with its object. Other
// folders add specialisations for their resource types.
template <class T, class Enable = void>
struct FieldCodec;

// Enums are read by name; an enum opts in with a free function found by argument lookup:
//   std::span<const EnumName<E>> enumNames(E);
template <class E>
struct EnumName {
    E value;
    const char* name;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { enumNames(e) } -> std::convertible_to<std::span<const EnumName<E>>>;
};

// Gives the first name listed for the value, so when two names share a value the earlier one wins;
// an unlisted value gives an empty text.
template <NamedEnum E>
const char* enumName(E value) {
    for (const auto& entry : enumNames(value)) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return "";
}

// Plain structures with editor fields declare them like components do:
//   static void describe(engine::Fields<T>& fields);
template <class T>
concept Describable = requires(Fields<T>& f) {
    // Only has to compile; testing the concept never runs describe.
    T::describe(f);
};

// bool counts as arithmetic in C++, so it is excluded here and has a codec that takes true and
// false, not numbers.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void read(const Json& json, T& value, LoadContext& context) {
        if (!json.is_number()) {
            context.fail("expected a number");
        }
        // 2.5 is refused for an int field but read for a float one; without this check the
        // conversion would drop the fraction silently.
        if constexpr (std::is_integral_v<T>) {
            if (!json.is_number_integer() && !json.is_number_unsigned()) {
                context.fail("expected a whole number");
            }
        }
        value = json.get<T>();
    }
    static void copy(const T& from, T& to, const CopyContext&) { to = from; }
};

template <>
struct FieldCodec<bool> {
    static void read(const Json& json, bool& value, LoadContext& context) {
        if (!json.is_boolean()) {
            context.fail("expected true or false");
        }
        value = json.get<bool>();
    }
    static void copy(const bool& from, bool& to, const CopyContext&) { to = from; }
};

template <>
struct FieldCodec<std::string> {
    static void read(const Json& json, std::string& value, LoadContext& context) {
        if (!json.is_string()) {
            context.fail("expected a text");
        }
        value = json.get<std::string>();
    }
    static void copy(const std::string& from, std::string& to, const CopyContext&) { to = from; }
};

template <NamedEnum E>
struct FieldCodec<E> {
    static void read(const Json& json, E& value, LoadContext& context) {
        if (json.is_number_integer()) {
            value = static_cast<E>(json.get<int>());
            return;
        }
        if (!json.is_string()) {
            context.fail("expected an enum name");
        }
        const auto name = json.get<std::string>();
        // Nothing has been read yet, so E{} merely lets argument lookup find the enum's own
        // enumNames. Names must match exactly, including case.
        for (const auto& entry : enumNames(E{})) {
            if (name == entry.name) {
                value = entry.value;
                return;
            }
        }
        context.fail("unknown value '" + name + "'");
    }
    static void copy(const E& from, E& to, const CopyContext&) { to = from; }
};

// Reads a JSON array of numbers of exactly the given sizes (the first is the fullest form).
std::vector<float> readFloats(const Json& json, LoadContext& context,
                              std::initializer_list<std::size_t> sizes);

template <>
struct FieldCodec<Vector2> {
    static void read(const Json& json, Vector2& value, LoadContext& context) {
        const auto f = readFloats(json, context, {2});
        value = {f[0], f[1]};
    }
    static void copy(const Vector2& from, Vector2& to, const CopyContext&) { to = from; }
};

template <>
struct FieldCodec<Vector3> {
    static void read(const Json& json, Vector3& value, LoadContext& context) {
        // Depth may be left out: [1, 2] becomes (1, 2, 0).
        const auto f = readFloats(json, context, {3, 2});
        value = {f[0], f[1], f.size() > 2 ? f[2] : 0.0f};
    }
    static void copy(const Vector3& from, Vector3& to, const CopyContext&) { to = from; }
};

template <>
struct FieldCodec<Rect> {
    static void read(const Json& json, Rect& value, LoadContext& context) {
        const auto f = readFloats(json, context, {4});
        value = {f[0], f[1], f[2], f[3]};
    }
    static void copy(const Rect& from, Rect& to, const CopyContext&) { to = from; }
};

// Colours: "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
template <>
struct FieldCodec<Color> {
    static void read(const Json& json, Color& value, LoadContext& context);
    static void copy(const Color& from, Color& to, const CopyContext&) { to = from; }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void read(const Json& json, std::vector<T>& value, LoadContext& context) {
        if (!json.is_array()) {
            context.fail("expected a list");
        }
        // Clearing first makes each element start from its default, with nothing left of the
        // earlier contents. The list gets its full size before any element is read because a
        // reference codec keeps the address of its element; growing the list one by one could move
        // elements and leave those addresses dangling.
        value.clear();
        value.resize(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            // Lives for one pass of the loop, so the label "[2]" covers the reading of the third
            // element and no other.
            LoadContext::Segment segment(context, "[" + std::to_string(i) + "]");
            FieldCodec<T>::read(json[i], value[i], context);
        }
    }
    // Goes element by element, not by plain assignment, so that references inside the elements are
    // redirected into the copied tree.
    static void copy(const std::vector<T>& from, std::vector<T>& to, const CopyContext& copies) {
        to.clear();
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) {
            FieldCodec<T>::copy(from[i], to[i], copies);
        }
    }
};

// References: an object path ("Canvas/Button") within the scene or template; a component
// reference takes the first component of its type on that object. null is an empty reference.
template <class T>
struct FieldCodec<Ref<T>> {
    static void read(const Json& json, Ref<T>& value, LoadContext& context) {
        // The reference is empty from here until the callback runs, and stays so for null.
        value.reset();
        if (json.is_null()) {
            return;
        }
        if (!json.is_string()) {
            context.fail("expected an object path");
        }
        // The callback holds the address of value, not a copy, so the field must stay alive and in
        // place until it has run. The path is looked up by the context; only the step from object
        // to component is done here.
        context.deferReference(json.get<std::string>(),
                               [&value](SceneObject& target, const LoadContext& ctx) {
                                   if constexpr (std::is_same_v<T, SceneObject>) {
                                       value = &target;
                                   } else {
                                       T* component = target.getComponent<T>();
                                       if (!component) {
                                           ctx.fail("object '" + target.path() +
                                                    "' has no component of the referenced type");
                                       }
                                       value = component;
                                   }
                               });
    }
    static void copy(const Ref<T>& from, Ref<T>& to, const CopyContext& copies) {
        // An original that has a copy is replaced by that copy, and one outside the copied tree is
        // kept. If a menu is copied, its reference to its own button leads to the new button,
        // while a reference to an object elsewhere still leads to the same object. The pairs must
        // be in the context before this runs, or the copy would point back into the original. An
        // empty reference normally has no pair and is simply assigned.
        T* original = from.get();
        if (Object* mapped = copies.find(original)) {
            // The context stores plain Object pointers, so the type is checked on the way back; a
            // copy of another type would give an empty reference.
            to = dynamic_cast<T*>(mapped);
        } else {
            to = from;
        }
    }
};

}  // namespace engine

#include "engine/scene/Fields.h"

namespace engine {

// Lets a structure with its own describe be a field, or a list element, of a component or another
// structure. Both directions use the one shared field list of T, so a field added in describe is
// read and copied without a change here.
template <Describable T>
struct FieldCodec<T> {
    static void read(const Json& json, T& value, LoadContext& context) {
        Fields<T>::shared().read(json, value, context);
    }
    static void copy(const T& from, T& to, const CopyContext& copies) {
        Fields<T>::shared().copy(from, to, copies);
    }
};

}  // namespace engine
