/*
 * Picks the first resting slot whose shown child has the same name as the worker's shown child.
 */
#include "tests/support/minigames/WorkerStrategy.h"

#include <string>

#include "tests/support/minigames/ScreenReading.h"

namespace vesk::test {

engine::SceneObject* pickTools(engine::Scene& scene) {
    const auto* worker = scene.find("Worker");
    if (!worker) {
        return nullptr;
    }
    for (int i = 0; i < 3; ++i) {
        auto* slot = scene.find("Slot" + std::to_string(i));
        // Only the slot has to stand still; the worker is not checked for movement.
        if (onScreen(*slot) && shown(*slot) == shown(*worker)) {
            return slot;
        }
    }
    return nullptr;
}

}  // namespace vesk::test
