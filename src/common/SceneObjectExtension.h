#pragma once

#include "engine/core/SceneObject.h"

namespace VeskUtils::Common {

// The object's component of type T, or a new one when it has none.
template <class T>
T& GetOrAddComponent(engine::SceneObject& self) {
    return self.getOrAddComponent<T>();
}

}  // namespace VeskUtils::Common
