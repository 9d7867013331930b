/*
 * Answers Done by starting a routine that destroys the object only at the frame's end, not during
 * the notification.
 */
#include "src/gametoolkit/TweenCleaner.h"

namespace VeskUtils::Visual {

void TweenCleaner::onDone(engine::SceneObject& /*object*/) {
    startRoutine(destroyAtEndOfFrame());
}

engine::Routine TweenCleaner::destroyAtEndOfFrame() {
    co_yield engine::wait::endOfFrame();
    sceneObject().destroy();
}

}  // namespace VeskUtils::Visual
