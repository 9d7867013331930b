#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "engine/scene/FieldCodec.h"
#include "engine/tween/Tween.h"

namespace VeskUtils::Interface {

// Makes its object breathe: grows by an amount and shrinks back, over and over, to draw the eye.
class ScalePulser final : public engine::Component {
public:
    static void describe(engine::Fields<ScalePulser>& f) {
        f.field("defaultDuration", &ScalePulser::defaultDuration)
            .field("defaultScaleAmount", &ScalePulser::defaultScaleAmount)
            .method("startPulsating",
                    static_cast<void (ScalePulser::*)()>(&ScalePulser::startPulsating))
            .method("endPulsating", &ScalePulser::endPulsating);
    }

    // A second call replaces the running pulse with the new one.
    void startPulsating() { startPulsating(defaultScaleAmount, defaultDuration); }
    void startPulsating(engine::Vector3 scaleAmount, float duration);
    // Back to the scale it woke with, at once.
    void endPulsating();
    bool isPulsating() const noexcept { return isShaking; }

    // Seconds per pulse.
    float defaultDuration = 1;
    engine::Vector3 defaultScaleAmount{0.1f, 0.1f, 0};

protected:
    void awake() override { oldScale = transform().localScale(); }

private:
    engine::Routine pulse(engine::Vector3 scaleAmount, float duration);
    void stop();

    engine::Vector3 oldScale;
    bool isShaking = false;
    engine::Ref<engine::Tween> pulsating;
    engine::RoutineHandle routine;
};

}  // namespace VeskUtils::Interface
