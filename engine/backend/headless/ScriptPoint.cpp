/*
 * Captures the position by value and projects it only when the point is resolved, so camera
 * movement after scripting still changes the resulting pixel.
 */
#include "engine/backend/headless/ScriptPoint.h"

#include "engine/core/Errors.h"
#include "engine/render/Camera.h"

namespace engine {

ScriptPoint ScriptPoint::world(Vector3 position) {
    return ScriptPoint([position] {
        const Camera* camera = Camera::main();
        if (!camera) {
            throw InvalidOperationError("A world point needs a main camera to be seen through.");
        }
        return Vector2(camera->worldToScreenPoint(position));
    });
}

}  // namespace engine
