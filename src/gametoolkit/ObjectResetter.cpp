/*
 * Copies the transform, and optionally the sprite colour, into fields on awake or on GetOriginal,
 * and DoReset writes the latest copy back.
 */
#include "src/gametoolkit/ObjectResetter.h"

#include "engine/core/Errors.h"
#include "engine/core/Transform.h"

namespace VeskUtils::GameUtil {

void ObjectResetter::GetOriginal() {
    originalPosition = transform().position();
    originalScale = transform().localScale();
    originalRotation = transform().eulerAngles();
    if (!ResetColor) {
        return;
    }
    sRenderer = getComponent<engine::SpriteRenderer>();
    if (!sRenderer) {
        throw engine::InvalidOperationError(
            "ResetColor is true, but GameObject doesnt have an attached SpriteRenderer");
    }
    originalColor = sRenderer->color();
}

void ObjectResetter::DoReset() {
    transform().setPosition(originalPosition);
    transform().setLocalScale(originalScale);
    transform().setEulerAngles(originalRotation);
    // ResetColor switched on after the last GetOriginal leaves sRenderer empty; the colour is then
    // skipped until GetOriginal runs again.
    if (ResetColor && sRenderer) {
        sRenderer->setColor(originalColor);
    }
}

}  // namespace VeskUtils::GameUtil
