#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

namespace VeskUtils::Interface {

// Runs a routine on a host object of its own, independent of the caller's lifetime. The routine
// is advanced exactly once per frame whatever it yields (it polls what it waits for); when it
// ends, or fails, the host is destroyed as the destroy mode says.
class StandaloneRoutineHelper final : public engine::Component {
public:
    enum class DestroyMode { NONE = 0, DELAYED = 1, IMMIDIATE = 2 };

    static engine::RoutineHandle StartRoutine(engine::Routine routine, const std::string& name,
                                              DestroyMode destroyMode, bool persistTroughSceneLoad);
    static engine::RoutineHandle StartRoutine(engine::Routine routine, engine::SceneObject& target,
                                              DestroyMode destroyMode, bool persistTroughSceneLoad);

private:
    engine::Routine wrap(engine::Routine routine, DestroyMode destroyMode);
    void applyDestroyMode(DestroyMode destroyMode);
};

}  // namespace VeskUtils::Interface
