/*
 * Passes a component's requests through its owner's scene to the runtime, which handles enabling,
 * routines, frame steps and destruction. The component itself keeps only flags. owner_ starts out
 * null, so calls that go through it must wait until it is set.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentHeap.h"
#include "engine/core/Console.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

void* Component::operator new(std::size_t size) {
    return ComponentHeap::allocate(size);
}

// The virtual destructor makes size that of the most derived type, the same as at allocation; the
// heap needs it to find the right list of freed places.
void Component::operator delete(void* place, std::size_t size) noexcept {
    ComponentHeap::release(place, size);
}

void* Component::operator new(std::size_t size, std::align_val_t alignment) {
    return ::operator new(size, alignment);
}

void Component::operator delete(void* place, std::align_val_t alignment) noexcept {
    ::operator delete(place, alignment);
}

Transform& Component::transform() const {
    return owner_->transform();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // The flag changes before the runtime is told, so code reached from that call already reads
    // the new state.
    enabled_ = enabled;
    owner_->scene().runtime().componentEnabledChanged(*this);
}

void Component::update() {
    leaveStep(ComponentPass::Update);
}

void Component::fixedUpdate() {
    leaveStep(ComponentPass::FixedUpdate);
}

void Component::lateUpdate() {
    leaveStep(ComponentPass::LateUpdate);
}

void Component::leaveStep(ComponentPass pass) {
    // A pass numbered 2 sets 1 << 2 = 4; takesStep then answers false for that pass and the other
    // bits stay as they were.
    defaultSteps_ |= static_cast<std::uint8_t>(1u << static_cast<unsigned>(pass));
    owner_->scene().runtime().componentLeftStep(*this, pass);
}

bool Component::takesStep(ComponentPass pass) const noexcept {
    return (defaultSteps_ & (1u << static_cast<unsigned>(pass))) == 0;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && awoken_ && owner_->activeInHierarchy();
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!owner_->activeInHierarchy()) {
        Console::error("A routine cannot start on '" + owner_->path() +
                       "': the object is inactive.");
        // The caller gets an empty handle, and the routine is dropped without having been handed
        // to the scheduler.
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
