/*
 * Keeps a list of transforms to look at again, with a pending flag on each one so that repeated
 * moves enter it once. Watching queues a transform, take() empties the list and clears the flags,
 * and the last unwatch removes the transform.
 */
#include "engine/core/MovedTransforms.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Transform.h"

namespace engine {

void MovedTransforms::watch(Transform& transform) {
    if (transform.watchers_ && transform.watchers_ != this) {
        throw std::logic_error("A transform is watched by one collection at a time.");
    }
    transform.watchers_ = this;
    ++transform.watchCount_;
    moved(transform);
}

void MovedTransforms::unwatch(Transform& transform) {
    // A transform this collection does not watch is left alone, so the count never drops below
    // zero.
    if (transform.watchers_ != this || transform.watchCount_ == 0) {
        return;
    }
    if (--transform.watchCount_ == 0) {
        forget(transform);
        transform.watchers_ = nullptr;
    }
}

std::vector<Transform*> MovedTransforms::take() {
    std::vector<Transform*> taken;
    taken.swap(moved_);
    for (Transform* t : taken) {
        t->movePending_ = false;
        t->localToWorldMatrix();
    }
    return taken;
}

void MovedTransforms::moved(Transform& transform) {
    if (!transform.movePending_) {
        transform.movePending_ = true;
        moved_.push_back(&transform);
    }
}

void MovedTransforms::forget(Transform& transform) {
    if (transform.movePending_) {
        transform.movePending_ = false;
        // The pending flag means the transform is in the list, so find never yields end(), which
        // erase must not get.
        moved_.erase(std::find(moved_.begin(), moved_.end(), &transform));
    }
}

}  // namespace engine
