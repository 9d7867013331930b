#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"
#include "engine/scene/FieldCodec.h"

namespace VeskUtils::GameUtil {

// Turns its object so that its up axis points at the finger (or at a point or object it is
// given), within an optional range of angles; it can be put to sleep for a while.
class LookAtMouse final : public engine::Component {
public:
    static void describe(engine::Fields<LookAtMouse>& f) {
        f.field("AutoLook", &LookAtMouse::AutoLook)
            .field("clamp", &LookAtMouse::clamp)
            .field("minAngle", &LookAtMouse::minAngle)
            .field("maxAngle", &LookAtMouse::maxAngle)
            .method("WakeUp", &LookAtMouse::WakeUp);
    }

    void LookAtCoord(engine::Vector3 point);
    void LookAtObject(const engine::SceneObject& object) {
        LookAtCoord(object.transform().position());
    }
    // Ignores every look from the end of this frame for `seconds`.
    void Sleep(float seconds);
    void WakeUp();
    bool IsSleeping() const noexcept { return _isSleeping; }

    bool AutoLook = true;
    bool clamp = false;
    // Degrees, counter-clockwise from the x axis.
    float minAngle = 0;
    float maxAngle = 0;

protected:
    void update() override;

private:
    engine::Routine sleepFor(float seconds);

    bool _isSleeping = false;
    engine::RoutineHandle sleepRoutine;
};

}  // namespace VeskUtils::GameUtil
