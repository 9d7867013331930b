/*
 * Switches the animator off on waking, draws the delay and leaves it to a routine to switch the
 * animator on again. The reference is tested anew after the wait, so the component also works
 * without an animator.
 */
#include "src/gametoolkit/AnimRandomStart.h"

#include "engine/core/Random.h"

namespace VeskUtils::Visual {

void AnimRandomStart::awake() {
    if (AnimationControler) {
        AnimationControler->setEnabled(false);
    }
    ActualStartTime = engine::Random::range(MinStartTime, MaxStartTime);
    startRoutine(startLater());
}

engine::Routine AnimRandomStart::startLater() {
    co_yield engine::wait::seconds(ActualStartTime);
    if (AnimationControler) {
        AnimationControler->setEnabled(true);
    }
}

}  // namespace VeskUtils::Visual
