/*
 * Finds the shadow whose colour is off plain white, then the slot showing an animal of the same
 * name.
 */
#include "tests/support/minigames/AnimalStrategy.h"

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "tests/support/minigames/ScreenReading.h"

namespace vesk::test {

engine::SceneObject* blinkingShadow(engine::Scene& scene) {
    const auto* shadows = scene.find("Shadows");
    if (!shadows) {
        return nullptr;
    }
    for (const auto& shadow : shadows->children()) {
        const auto* look = shadow->getComponent<engine::SpriteRenderer>();
        // The comparison is exact, so the slightest tint or fade counts as blinking; hidden
        // shadows are passed over.
        if (shadow->activeSelf() && look->color() != engine::Color{1, 1, 1, 1}) {
            return shadow.get();
        }
    }
    return nullptr;
}

engine::SceneObject* pickAnimal(engine::Scene& scene) {
    const auto* shadow = blinkingShadow(scene);
    if (!shadow) {
        return nullptr;
    }
    for (int i = 0; i < 3; ++i) {
        auto* slot = scene.find("Slot" + std::to_string(i));
        // A slot still moving fails onScreen, so its animal is not picked until it stands still.
        if (onScreen(*slot) && shown(*slot) == shadow->name()) {
            return slot;
        }
    }
    return nullptr;
}

}  // namespace vesk::test
