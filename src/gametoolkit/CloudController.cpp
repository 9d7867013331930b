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
        co_yield engine::wait::until([moving] { return !moving || !moving->isActive(); });
        transform().setPosition(originalPosition);
        showNextLook();
    }
}

void CloudController::showNextLook() {
    if (rndCloud) {
        thisSequence->setCurrentChildIndex(rndCloud->getRandom());
    }
}
