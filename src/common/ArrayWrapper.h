#pragma once

#include <vector>

#include "engine/scene/FieldCodec.h"

namespace VeskUtils::Common {

// A list of T wrapped in an object, for formats whose top level must be an object.
template <class T>
struct ArrayWrapper {
    std::vector<T> Items;

    static void describe(engine::Fields<ArrayWrapper>& f) {
        f.field("Items", &ArrayWrapper::Items);
    }
};

}  // namespace VeskUtils::Common
