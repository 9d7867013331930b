#pragma once

#include <cmath>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Vector2.h"

namespace engine {

inline bool isFinite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Box2D stops the program on a value that is not a number or infinite, so such values are
// refused where they come in.
inline void requireFinite(float value, const std::string& parameter) {
    if (!std::isfinite(value)) {
        throw ArgumentOutOfRangeError(parameter, "The value must be a finite number.");
    }
}

inline void requireFinite(Vector2 value, const std::string& parameter) {
    requireFinite(value.x, parameter);
    requireFinite(value.y, parameter);
}

}  // namespace engine
