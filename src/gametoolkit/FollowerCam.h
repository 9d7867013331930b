#pragma once

#include <span>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"
#include "engine/scene/FieldCodec.h"

namespace VeskUtils::Visual {

// Keeps a camera on a target (a runner, a flyer) on the axes chosen, inside optional bounds,
// either rigidly at the distance it started with or smoothly with a little look-ahead in the
// direction the target runs.
class FollowerCam final : public engine::Component {
public:
    enum class UpdateType { EveryFrame = 0, PhysicsStep = 1, AfterFrame = 2 };

    static void describe(engine::Fields<FollowerCam>& f);

    engine::Ref<engine::SceneObject> target;
    bool followOnY = false;
    bool followOnX = false;
    bool constrainedOnX = false;
    bool constrainedOnY = false;
    bool useSmoothFollow = false;
    bool useOffsetForSmooth = false;
    // Seconds the smooth follow takes to catch up, roughly; must be positive.
    float smoothing = 0.8f;
    UpdateType updateToUse = UpdateType::EveryFrame;
    float minY = 0;
    float maxY = 0;
    float minX = 0;
    float maxX = 0;
    engine::Vector3 offset;

    // Move the look-ahead needs, and how fast it fades back to nothing.
    static constexpr float kLookAheadThreshold = 0.1f;
    static constexpr float kLookAheadDistance = 2;
    static constexpr float kLookAheadReturnSpeed = 0.7f;

protected:
    void start() override;
    void update() override { moveIn(UpdateType::EveryFrame); }
    void fixedUpdate() override { moveIn(UpdateType::PhysicsStep); }
    void lateUpdate() override { moveIn(UpdateType::AfterFrame); }

private:
    void moveIn(UpdateType phase);
    void move();
    engine::Vector3 smoothGoal(engine::Vector3 targetPosition, float deltaTime);
    engine::Vector3 constrained(engine::Vector3 position) const;

    engine::Vector3 originalPosition;
    engine::Vector3 targetLastPostion;
    engine::Vector3 lookAheadPosition;
    engine::Vector3 currentVelocity;
};

std::span<const engine::EnumName<FollowerCam::UpdateType>> enumNames(FollowerCam::UpdateType);

}  // namespace VeskUtils::Visual
