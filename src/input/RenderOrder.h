#pragma once

#include <span>
#include <string_view>

#include "engine/physics/RaycastHit2D.h"

namespace VeskUtils::Events {

// The number a sorting layer name carries for pointer hit-testing: -1 for "Default", otherwise the
// first run of decimal digits ("foreground9" gives 9). Throws engine::FormatError
// "Wrong sortingLayerName format: " + name for a name without digits.
int sortingLayerNumber(std::string_view layerName);

// Which of two hits is drawn on top for the pointer: negative when a is below b, 0 when neither,
// positive when a is above. Hits on objects with a mouse event component are above those
// without; among those, the layer number and then the sorting order decide.
int compareRenderOrder(const engine::RaycastHit2D& a, const engine::RaycastHit2D& b);

// The topmost of the hits by that comparison (the last of a tie); null when there are none.
const engine::RaycastHit2D* topmostHit(std::span<const engine::RaycastHit2D> hits);

}  // namespace VeskUtils::Events
