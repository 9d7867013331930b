#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldCodec.h"

namespace VeskUtils::Common {

// The application's camera: keeps the game area at the target aspect (16:9) on any screen by
// giving the camera a centred viewport with bands above and below or left and right, checked
// again every second so that a rotated or resized screen is picked up.
class VESKCam final : public engine::Component {
public:
    static constexpr float kTargetAspect = 16.0f / 9.0f;

    static void describe(engine::Fields<VESKCam>& f) {
        f.field("targetaspect", &VESKCam::targetaspect)
            .field("levelLoadRequested", &VESKCam::levelLoadRequested);
    }

    // The last VESKCam created; empty once it is destroyed.
    static engine::Ref<VESKCam> Instance() { return instance_; }

    // The pointer position in screen pixels, as the input reports it.
    engine::Vector3 mousePosition() const;

    // Fits the viewport to the current screen size.
    void updateAspect();
    void updateAspect(int sWidth, int sHeight);

    engine::Ref<engine::Camera> attachedCamera;
    float targetaspect = kTargetAspect;
    // Set in the editor; nothing reads it.
    bool levelLoadRequested = false;

protected:
    void awake() override;
    void onEnable() override;

private:
    engine::Routine reapplyEverySecond();

    inline static engine::Ref<VESKCam> instance_;
};

}  // namespace VeskUtils::Common
