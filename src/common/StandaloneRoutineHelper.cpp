/*
 * Hosts a routine on a scene object and applies the destroy mode to that object when the routine
 * is over. The overload with a name creates the object and forwards to the other, which adds a
 * helper component and starts wrap() on it. With a target passed in, the destroy mode applies to
 * that whole object, not just to the helper.
 */
#include "src/common/StandaloneRoutineHelper.h"

#include "engine/core/SceneObject.h"

namespace VeskUtils::Interface {

engine::RoutineHandle StandaloneRoutineHelper::StartRoutine(engine::Routine routine,
                                                            const std::string& name,
                                                            DestroyMode destroyMode,
                                                            bool persistTroughSceneLoad) {
    return StartRoutine(std::move(routine), engine::SceneObject::create(name), destroyMode,
                        persistTroughSceneLoad);
}

engine::RoutineHandle StandaloneRoutineHelper::StartRoutine(engine::Routine routine,
                                                            engine::SceneObject& target,
                                                            DestroyMode destroyMode,
                                                            bool persistTroughSceneLoad) {
    if (persistTroughSceneLoad) {
        target.dontDestroyOnLoad();
    }
    auto& helper = target.addComponent<StandaloneRoutineHelper>();
    return helper.startRoutine(helper.wrap(std::move(routine), destroyMode));
}

engine::Routine StandaloneRoutineHelper::wrap(engine::Routine routine, DestroyMode destroyMode) {
    bool more = true;
    while (more) {
        try {
            // A routine whose step() gives true twice and then false is stepped three times, with
            // a yield after each of the first two; the clean-up follows the third at once.
            more = routine.step();
        } catch (...) {
            // A failure never reaches the call after the loop, so the host is dealt with here
            // before the exception goes on.
            applyDestroyMode(destroyMode);
            throw;
        }
        co_yield nullptr;
    }
    applyDestroyMode(destroyMode);
}

void StandaloneRoutineHelper::applyDestroyMode(DestroyMode destroyMode) {
    switch (destroyMode) {
        case DestroyMode::IMMIDIATE:
            sceneObject().destroyImmediate();
            break;
        case DestroyMode::DELAYED:
            sceneObject().destroy();
            break;
        case DestroyMode::NONE:
            break;
    }
}

}  // namespace VeskUtils::Interface
