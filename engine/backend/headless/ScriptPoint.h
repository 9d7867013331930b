#pragma once

#include <functional>

#include "engine/core/Vector2.h"

namespace engine {

// A point of a scripted pointer action, found in screen pixels when the action is played.
class ScriptPoint {
public:
    ScriptPoint(Vector2 screen)  // NOLINT(google-explicit-constructor)
        : resolve_([screen] { return screen; }) {}
    ScriptPoint(float x, float y) : ScriptPoint(Vector2{x, y}) {}

    Vector2 screen() const { return resolve_(); }

private:
    std::function<Vector2()> resolve_;
};

}  // namespace engine
