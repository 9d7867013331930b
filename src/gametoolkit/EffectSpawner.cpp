/*
 * Copies an effect template into the scene and links the end of its particles to a callback. The
 * longer overload builds on the shorter one, so placing is done in one spot.
 */
#include "src/gametoolkit/EffectSpawner.h"

#include "engine/core/Console.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/Instantiate.h"
#include "src/input/ParticleSystemEvent.h"

namespace VeskUtils::GameUtil {

engine::SceneObject& spawnEffect(const engine::Template& effect, engine::Vector3 at) {
    engine::SceneObject& copy = engine::instantiate(effect);
    copy.transform().setPosition(at);
    // Replaces whatever rotation the copy came with.
    copy.transform().setRotation(engine::Quaternion::identity());
    return copy;
}

engine::SceneObject& spawnEffect(const engine::Template& effect, engine::Vector3 at,
                                 std::function<void()> done) {
    engine::SceneObject& copy = spawnEffect(effect, at);
    auto* events = copy.getComponentInChildren<Events::ParticleSystemEvent>(true);
    if (!events) {
        engine::Console::warning("The effect " + effect.name() + " never reports done.");
        // Here the callback runs before the caller has received the copy, so it must not rely on
        // the returned reference.
        done();
        return copy;
    }
    events->ParticleSystemDone.add(
        [done = std::move(done)](Events::ParticleSystemEvent&) { done(); });
    return copy;
}

}  // namespace VeskUtils::GameUtil
