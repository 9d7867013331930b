#pragma once

#include <functional>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// A point of a scripted pointer action, found in screen pixels when the action is played: given
// in screen pixels, or as a world point seen through the main camera at that moment.
class ScriptPoint {
public:
    ScriptPoint(Vector2 screen)  // NOLINT(google-explicit-constructor)
        : resolve_([screen] { return screen; }) {}
    ScriptPoint(float x, float y) : ScriptPoint(Vector2{x, y}) {}
    // Fails when played without a main camera.
    static ScriptPoint world(Vector3 position);

    Vector2 screen() const { return resolve_(); }

private:
    explicit ScriptPoint(std::function<Vector2()> resolve) : resolve_(std::move(resolve)) {}

    std::function<Vector2()> resolve_;
};

}  // namespace engine
