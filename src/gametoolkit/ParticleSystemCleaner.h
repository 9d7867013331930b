#pragma once

#include "engine/core/Routine.h"
#include "src/input/ParticleSystemEvent.h"

namespace VeskUtils::Visual {

// An effect copy that removes itself: when its particles are done it is destroyed at the end of
// that frame, so listeners that the game added to the same done event still run first.
class ParticleSystemCleaner final : public Events::ParticleSystemEvent {
public:
    static void describe(engine::Fields<ParticleSystemCleaner>& f) {
        f.inherit<ParticleSystemEvent>();
    }

    // Drops every listener, then listens again itself.
    void ResetEvent() override;

protected:
    void awake() override;

private:
    void onDone(ParticleSystemEvent& target);
    engine::Routine destroyAtEndOfFrame();
};

}  // namespace VeskUtils::Visual
