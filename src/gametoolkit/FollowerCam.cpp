/*
 * Moves a camera after its target once per chosen phase. The three engine callbacks all go through
 * moveIn(), which lets just the one matching updateToUse reach move(). There a position is worked
 * out, rigidly or smoothly, then held to the followed axes and bounds before it is applied.
 * start() must run first, since the offset and the resting position come from it.
 */
#include "src/gametoolkit/FollowerCam.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/SmoothDamp.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace VeskUtils::Visual {

void FollowerCam::describe(engine::Fields<FollowerCam>& f) {
    f.field("target", &FollowerCam::target)
        .field("followOnY", &FollowerCam::followOnY)
        .field("followOnX", &FollowerCam::followOnX)
        .field("constrainedOnX", &FollowerCam::constrainedOnX)
        .field("constrainedOnY", &FollowerCam::constrainedOnY)
        .field("useSmoothFollow", &FollowerCam::useSmoothFollow)
        .field("useOffsetForSmooth", &FollowerCam::useOffsetForSmooth)
        .field("smoothing", &FollowerCam::smoothing)
        .field("updateToUse", &FollowerCam::updateToUse)
        .field("minY", &FollowerCam::minY)
        .field("maxY", &FollowerCam::maxY)
        .field("minX", &FollowerCam::minX)
        .field("maxX", &FollowerCam::maxX);
}

void FollowerCam::start() {
    originalPosition = transform().position();
    if (target) {
        // A camera at x 5 with its target at x 2 gets an offset of 3, which the rigid follow then
        // keeps.
        offset = originalPosition - target->transform().position();
        targetLastPostion = target->transform().position();
    }
    // A smoothing time of 0 would divide by zero in every move.
    if (useSmoothFollow && !(smoothing > 0)) {
        // Disabled before the throw, since nothing after it would run.
        setEnabled(false);
        throw engine::ArgumentOutOfRangeError("smoothing", "The smoothing time must be positive.");
    }
}

void FollowerCam::moveIn(UpdateType phase) {
    if (phase == updateToUse) {
        move();
    }
}

void FollowerCam::move() {
    if ((!followOnX && !followOnY) || !target) {
        return;
    }
    const engine::Vector3 targetPosition = target->transform().position();
    engine::Vector3 position = transform().position();
    if (useSmoothFollow) {
        position = smoothGoal(targetPosition, engine::Time::deltaTime());
    } else {
        position = targetPosition + offset;
    }
    transform().setPosition(constrained(position));
    // Remembered last, because smoothGoal() compares the new position with the one from the move
    // before.
    targetLastPostion = targetPosition;
}

engine::Vector3 FollowerCam::smoothGoal(engine::Vector3 targetPosition, float deltaTime) {
    const engine::Vector3 goal = useOffsetForSmooth ? targetPosition + offset : targetPosition;
    const float moved = targetPosition.x - targetLastPostion.x;
    // The threshold is distance per move, not per second: at 60 moves a second, 0.1 means a target
    // faster than 6 units a second.
    if (std::abs(moved) > kLookAheadThreshold) {
        lookAheadPosition = {kLookAheadDistance * (moved > 0 ? 1.0f : -1.0f), 0, 0};
    } else {
        const float step = kLookAheadReturnSpeed * deltaTime;
        const float length = lookAheadPosition.magnitude();
        // Shrinks the look-ahead by a fixed step without passing zero; at 0.02 seconds the step is
        // 0.014, so 2 becomes 1.986. The first case also keeps a length of 0 out of the division.
        lookAheadPosition =
            length <= step ? engine::Vector3{} : lookAheadPosition * ((length - step) / length);
    }
    const engine::Vector3 camera = transform().position();
    engine::Vector3 aim = goal + lookAheadPosition;
    // Depth is left out of the smoothing, so the camera is not drawn towards the target's plane.
    aim.z = camera.z;
    return engine::smoothDamp(camera, aim, currentVelocity, smoothing, deltaTime);
}

engine::Vector3 FollowerCam::constrained(engine::Vector3 position) const {
    if (!followOnX) {
        // An axis that is not followed returns to its starting value, and its bounds are not
        // consulted.
        position.x = originalPosition.x;
    } else if (constrainedOnX) {
        // Should minX be greater than maxX, minX wins.
        position.x = std::max(minX, std::min(position.x, maxX));
    }
    if (!followOnY) {
        position.y = originalPosition.y;
    } else if (constrainedOnY) {
        position.y = std::max(minY, std::min(position.y, maxY));
    }
    position.z = originalPosition.z;
    return position;
}

std::span<const engine::EnumName<FollowerCam::UpdateType>> enumNames(FollowerCam::UpdateType) {
    using U = FollowerCam::UpdateType;
    // Static, so the returned span stays valid after the call; the unnamed parameter only picks
    // the overload by type.
    static constexpr std::array<engine::EnumName<U>, 3> names{{{U::EveryFrame, "EveryFrame"},
                                                               {U::PhysicsStep, "PhysicsStep"},
                                                               {U::AfterFrame, "AfterFrame"}}};
    return names;
}

}  // namespace VeskUtils::Visual
