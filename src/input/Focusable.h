#pragma once

#include <optional>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"

namespace VeskUtils::Events {

// Something that takes a click now: a usable UI widget, or a sprite with a mouse event
// component while the scene takes pointer events, that a click at its centre would reach.
struct Focusable {
    engine::Ref<engine::SceneObject> object;
    // Where it is on the screen, in pixels from the lower-left corner.
    engine::Rect screenRect;
    // Set for a slider, whose value the arrow keys change.
    engine::Ref<engine::Slider> slider;
};

// What takes a click in the active scene, in reading order: rows from the top, each from the
// left.
std::vector<Focusable> findFocusables();
// The object as a Focusable when it takes a click now.
std::optional<Focusable> focusableOf(engine::SceneObject& object);

}  // namespace VeskUtils::Events
