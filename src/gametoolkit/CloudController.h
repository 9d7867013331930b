#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/scene/FieldCodec.h"
#include "src/gametoolkit/Randomizer.h"
#include "src/ui/ObjectSequence.h"

// A drifting cloud of a scene's sky: after a random delay it floats off to the left at a random
// speed, then comes back where it started with another look and floats off again.
class CloudController final : public engine::Component {
public:
    // Where a cloud has left the picture.
    static constexpr float kOffscreenX = -15;

    static void describe(engine::Fields<CloudController>& f) {
        f.field("startMovingTimeMin", &CloudController::startMovingTimeMin)
            .field("startMovingTimeMax", &CloudController::startMovingTimeMax)
            .field("movingSpeedMin", &CloudController::movingSpeedMin)
            .field("movingSpeedMax", &CloudController::movingSpeedMax);
    }

    // Seconds before the first drift.
    float startMovingTimeMin = 0;
    float startMovingTimeMax = 3;
    // Seconds one drift takes.
    float movingSpeedMin = 1;
    float movingSpeedMax = 5;

protected:
    void awake() override;
    void start() override { startRoutine(drift()); }

private:
    engine::Routine drift();
    // A random look of the cloud's sequence, if it has one.
    void showNextLook();

    engine::Vector3 originalPosition;
    engine::Ref<VeskUtils::Visual::ObjectSequence> thisSequence;
    std::unique_ptr<VeskUtils::GameUtil::Randomizer> rndCloud;
};
