#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/scene/FieldCodec.h"

namespace VeskUtils::Common {

// A fixed-size row of T. Despite the name it is one-dimensional: a list of rows, each a
// subclass of this, is how scene files hold jagged tables.
template <class T>
class MultiDimensionalArray {
public:
    using ElementType = T;

    MultiDimensionalArray() = default;
    explicit MultiDimensionalArray(int size) : elements(checkedSize(size)) {}
    virtual ~MultiDimensionalArray() = default;

    int Length() const noexcept { return static_cast<int>(elements.size()); }

    T& operator[](int index) { return elements[checkedIndex(index)]; }
    const T& operator[](int index) const { return elements[checkedIndex(index)]; }

    auto begin() noexcept { return elements.begin(); }
    auto end() noexcept { return elements.end(); }
    auto begin() const noexcept { return elements.begin(); }
    auto end() const noexcept { return elements.end(); }

    std::vector<T> elements;

private:
    static std::size_t checkedSize(int size) {
        if (size < 0) {
            throw engine::ArgumentOutOfRangeError("size", "Size must not be negative.");
        }
        return static_cast<std::size_t>(size);
    }
    std::size_t checkedIndex(int index) const {
        if (index < 0 || index >= Length()) {
            throw engine::ArgumentOutOfRangeError("index",
                                                  "Index was outside the bounds of the array.");
        }
        return static_cast<std::size_t>(index);
    }
};

template <class A>
concept MultiDimensionalArrayType =
    std::derived_from<A, MultiDimensionalArray<typename A::ElementType>>;

}  // namespace VeskUtils::Common

namespace engine {

// A row in a scene file is the list of its elements.
template <VeskUtils::Common::MultiDimensionalArrayType A>
struct FieldCodec<A> {
    using Elements = std::vector<typename A::ElementType>;
    static void read(const Json& json, A& value, LoadContext& context) {
        FieldCodec<Elements>::read(json, value.elements, context);
    }
    static void copy(const A& from, A& to, const CopyContext& copies) {
        FieldCodec<Elements>::copy(from.elements, to.elements, copies);
    }
};

}  // namespace engine
