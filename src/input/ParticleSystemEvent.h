#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace VeskUtils::Events {

class ParticleSystemEvent;

using ParticlySystemDoneDelegate = std::function<void(ParticleSystemEvent& target)>;

// Tells its listeners once per run when the particle system of its object has finished, or has
// run for `maxLifeTime` seconds of game time (then it stops the system itself).
class ParticleSystemEvent : public engine::Component {
public:
    static void describe(engine::Fields<ParticleSystemEvent>& f) {
        f.field("maxLifeTime", &ParticleSystemEvent::maxLifeTime);
    }

    engine::Event<ParticleSystemEvent&> ParticleSystemDone;
    // Seconds; -1 for no limit.
    float maxLifeTime = -1;

    // The object's particle system (one is added when it has none).
    engine::ParticleSystem& attachedParticleSystem();

    // Drops every listener and lets the current run be reported again.
    virtual void ResetEvent();

protected:
    void awake() override;
    void update() override;

private:
    void report();

    // Game time the limited run started; 0 while not timing.
    float startTime = 0;
    bool dispatchedDone = false;
    engine::Ref<engine::ParticleSystem> pSystem;
};

}  // namespace VeskUtils::Events
