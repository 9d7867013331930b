#pragma once

#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"

namespace VeskUtils::Common {

// Tints every sprite renderer of the object and of all its descendants, inactive ones included.
void SetColorWithChildren(engine::SceneObject& self, engine::Color color);

}  // namespace VeskUtils::Common
