#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"

namespace VeskUtils::Visual {

// A word that flies up and away from a point, as a reward ("+1", "Bravo!").
class FloatingText {
public:
    static constexpr float kLaunchVelocity = 40;

    // A new object "floatingT" at `position` showing `text` in colour `c` with the packaged font
    // at the resources path `font` (the default font when that is empty or missing), thrown
    // toward its upper right by three times its own size.
    static engine::SceneObject& makeFloatingText(const std::string& text, engine::Vector3 position,
                                                 engine::Color c, const std::string& font);
};

}  // namespace VeskUtils::Visual
