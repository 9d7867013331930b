/*
 * Listens to its own done event from awake onwards and answers it with a routine that destroys the
 * object.
 */
#include "src/gametoolkit/ParticleSystemCleaner.h"

#include "engine/core/SceneObject.h"

namespace VeskUtils::Visual {

void ParticleSystemCleaner::ResetEvent() {
    // The base reset must come first, or it would drop the listener added on the next line.
    ParticleSystemEvent::ResetEvent();
    ParticleSystemDone.add(*this, &ParticleSystemCleaner::onDone);
}

void ParticleSystemCleaner::awake() {
    ParticleSystemEvent::awake();
    ParticleSystemDone.add(*this, &ParticleSystemCleaner::onDone);
}

void ParticleSystemCleaner::onDone(ParticleSystemEvent& /*target*/) {
    startRoutine(destroyAtEndOfFrame());
}

engine::Routine ParticleSystemCleaner::destroyAtEndOfFrame() {
    co_yield engine::wait::endOfFrame();
    sceneObject().destroy();
}

}  // namespace VeskUtils::Visual
