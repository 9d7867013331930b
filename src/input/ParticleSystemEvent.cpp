#include "src/input/ParticleSystemEvent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace VeskUtils::Events {

engine::ParticleSystem& ParticleSystemEvent::attachedParticleSystem() {
    if (!pSystem) {
        pSystem = sceneObject().getOrAddComponent<engine::ParticleSystem>();
    }
    return *pSystem;
}

void ParticleSystemEvent::ResetEvent() {
    ParticleSystemDone.clear();
    dispatchedDone = false;
}

void ParticleSystemEvent::awake() {
    // A system that waits to be played has nothing to report until it has run.
    if (!attachedParticleSystem().playOnAwake()) {
        dispatchedDone = true;
    }
}

void ParticleSystemEvent::update() {
    engine::ParticleSystem& system = attachedParticleSystem();
    const auto now = static_cast<float>(engine::Time::time());
    // A run is under way only while the system plays: the particles left flying after a stop
    // belong to the run already reported.
    if (system.isAlive() && !system.isStopped()) {
        dispatchedDone = false;
    }
    if (maxLifeTime != -1) {
        if (startTime == 0 && !system.isStopped()) {
            startTime = now;
        }
        if (startTime != 0 && now - startTime >= maxLifeTime) {
            report();
            startTime = 0;
            system.stop();
            return;
        }
    }
    if (!system.isAlive() && !system.isPaused()) {
        report();
        system.stop();
    }
}

void ParticleSystemEvent::report() {
    if (!dispatchedDone) {
        dispatchedDone = true;
        ParticleSystemDone(*this);
    }
}

}  // namespace VeskUtils::Events
