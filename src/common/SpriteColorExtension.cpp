/*
 * Gives one colour to each sprite renderer found in the object's tree; with none found, nothing
 * happens.
 */
#include "src/common/SpriteColorExtension.h"

#include "engine/render/SpriteRenderer.h"

namespace VeskUtils::Common {

void SetColorWithChildren(engine::SceneObject& self, engine::Color color) {
    for (auto* renderer : self.getComponentsInChildren<engine::SpriteRenderer>(true)) {
        renderer->setColor(color);
    }
}

}  // namespace VeskUtils::Common
