#include "src/gametoolkit/CloudController.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

void CloudController::awake() {
    originalPosition = transform().position();
    thisSequence = getComponent<VeskUtils::Visual::ObjectSequence>();
    if (thisSequence && !thisSequence->children.empty()) {
        rndCloud = std::make_unique<VeskUtils::GameUtil::Randomizer>(thisSequence->children, true);
    }
    showNextLook();
}

engine::Routine CloudController::drift() {
    co_yield engine::wait::seconds(engine::Random::uniform(startMovingTimeMin, startMovingTimeMax));
    while (true) {
        const float duration = engine::Random::uniform(movingSpeedMin, movingSpeedMax);
        engine::Ref<engine::Tween> moving =
            &engine::Tweens::moveX(transform(), kOffscreenX, duration)
                 .setEase(engine::Ease::Linear);
        // Named before the co_yield: GCC 12 destroys a lambda's captures twice when the lambda
        // is made inside the co_yield expression, freeing the Ref's count while still in use.
        engine::wait::Until finished =
            engine::wait::until([moving] { return !moving || !moving->isActive(); });
        co_yield std::move(finished);
        transform().setPosition(originalPosition);
        showNextLook();
    }
}

void CloudController::showNextLook() {
    if (rndCloud) {
        thisSequence->setCurrentChildIndex(rndCloud->getRandom());
    }
}
