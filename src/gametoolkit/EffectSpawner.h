#pragma once

#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Template.h"

namespace VeskUtils::GameUtil {

// A copy of an effect template at a point, unrotated; `done` runs once when its particles report
// done (before the copy removes itself). An effect without a particle-system event is done at
// once, with a warning, so a game never waits for an effect that cannot end.
engine::SceneObject& spawnEffect(const engine::Template& effect, engine::Vector3 at,
                                 std::function<void()> done);
// The same for a mark nothing waits for (a wrong answer's shake removes itself).
engine::SceneObject& spawnEffect(const engine::Template& effect, engine::Vector3 at);

}  // namespace VeskUtils::GameUtil
