#pragma once

#include <algorithm>

#include "engine/input/Input.h"

namespace VeskUtils::Characters {

// Whether a mouse button (left or right) or any finger was let go this frame, wherever it was:
// an on-screen arrow held by a finger that slid off it must still be let go.
inline bool anyPointerReleased() {
    const auto& touches = engine::Input::touches();
    return engine::Input::getMouseButtonUp(0) || engine::Input::getMouseButtonUp(1) ||
           std::any_of(touches.begin(), touches.end(), [](const engine::Touch& t) {
               return t.phase == engine::TouchPhase::Ended ||
                      t.phase == engine::TouchPhase::Canceled;
           });
}

}  // namespace VeskUtils::Characters
