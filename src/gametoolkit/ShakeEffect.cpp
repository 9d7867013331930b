/*
 * Starts the shake and the fade together, waits out their shared duration, then destroys the
 * object that carries the component.
 */
#include "src/gametoolkit/ShakeEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace VeskUtils::Visual {

engine::Routine ShakeEffect::shakeThenGo() {
    engine::SceneObject* parent = sceneObject().parent();
    // Without a parent there is no piece to move, so the mark shakes its own transform.
    engine::Transform& shaken = parent ? parent->transform() : transform();
    engine::ShakeTween::Settings settings;
    settings.strength = strength;
    settings.vibrato = vibrato;
    engine::Tweens::shakePosition(shaken, duration, settings);
    if (auto* sprite = getComponent<engine::SpriteRenderer>()) {
        engine::Tweens::fade(*sprite, 0, duration).setEase(engine::Ease::InQuad);
    }
    co_yield engine::wait::seconds(duration);
    // Only the mark is destroyed; the shaken parent stays.
    sceneObject().destroy();
}

}  // namespace VeskUtils::Visual
