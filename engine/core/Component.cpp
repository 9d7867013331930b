#include "engine/core/Component.h"

#include "engine/core/Console.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    owner_->scene().runtime().componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && awoken_ && owner_->activeInHierarchy();
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!owner_->activeInHierarchy()) {
        Console::error("A routine cannot start on '" + owner_->path() +
                       "': the object is inactive.");
        return {};
    }
    Runtime& runtime = owner_->scene().runtime();
    return runtime.routines().start(this, std::move(routine), runtime.time());
}

void Component::stopRoutine(const RoutineHandle& handle) {
    owner_->scene().runtime().routines().stop(handle);
}

void Component::stopAllRoutines() {
    owner_->scene().runtime().routines().stopAll(this);
}

void Component::destroy() {
    owner_->scene().runtime().destroyLater(*this);
}

void Component::destroyImmediate() {
    owner_->scene().runtime().destroyNow(*this);
}

}  // namespace engine
