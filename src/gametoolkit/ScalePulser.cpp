/*
 * Runs a routine that tweens the scale up and back until endPulsating stops it and restores
 * oldScale at once.
 */
#include "src/gametoolkit/ScalePulser.h"

#include "engine/tween/Tweens.h"

namespace VeskUtils::Interface {

void ScalePulser::startPulsating(engine::Vector3 scaleAmount, float duration) {
    stop();
    isShaking = true;
    routine = startRoutine(pulse(scaleAmount, duration));
}

void ScalePulser::endPulsating() {
    if (isShaking) {
        stop();
        isShaking = false;
    }
    transform().setLocalScale(oldScale);
}

engine::Routine ScalePulser::pulse(engine::Vector3 scaleAmount, float duration) {
    // A duration of 1 gives 0.5 seconds of growing and 0.5 of shrinking; each wait matches its
    // tween, so they do not overlap.
    const float half = duration / 2;
    while (isShaking) {
        pulsating = &engine::Tweens::scale(transform(), oldScale + scaleAmount, half)
                         .setEase(engine::Ease::Linear);
        co_yield engine::wait::seconds(half);
        pulsating =
            &engine::Tweens::scale(transform(), oldScale, half).setEase(engine::Ease::Linear);
        co_yield engine::wait::seconds(half);
    }
}

// Two loops tweening the same scale would fight: only one runs at a time.
void ScalePulser::stop() {
    // Both must end: killing only the tween would let the loop start another.
    stopRoutine(routine);
    if (pulsating) {
        pulsating->kill();
    }
}

}  // namespace VeskUtils::Interface
