/*
 * Matches the white half to a resting slot by the name of the child each one shows.
 */
#include "tests/support/minigames/VehicleStrategy.h"

#include <string>

#include "tests/support/minigames/ScreenReading.h"

namespace vesk::test {

engine::SceneObject* pickHalf(engine::Scene& scene) {
    const auto* white = scene.find("WhiteHalf");
    if (!white || !onScreen(*white)) {
        return nullptr;
    }
    for (int i = 0; i < 3; ++i) {
        auto* slot = scene.find("Slot" + std::to_string(i));
        if (onScreen(*slot) && shown(*slot) == shown(*white)) {
            // Two levels down: the slot's shown child is itself a switch, and its own shown child
            // is the target.
            return shownChild(*shownChild(*slot));
        }
    }
    return nullptr;
}

}  // namespace vesk::test
