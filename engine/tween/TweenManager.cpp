/*
 * Holds the tweens, steps them once per frame and kills them on request. Killing or finishing only
 * changes a tween's state; its entry stays until the sweep at the end of afterUpdate(), so the
 * queries test isActive() instead of trusting the list's size. Removing entries in that one place
 * keeps the index loops valid while callbacks add or kill tweens.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

void TweenManager::adopt(std::unique_ptr<Tween> tween) {
    // The frame stamp makes afterUpdate() pass over the tween until a later frame, which leaves
    // the caller time to chain its setters.
    tween->madeInFrame_ = Runtime::current().time().frameCount;
    tweens_.push_back(std::move(tween));
}

void TweenManager::afterUpdate() {
    const TimeState& time = Runtime::current().time();
    // Tweens made by callbacks during this pass are appended and wait for the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The reference survives growth of the vector, since the tweens are held by pointer.
        Tween& tween = *tweens_[i];
        if (tween.madeInFrame_ < time.frameCount) {
            tween.advance(tween.ignoresTimeScale() ? time.unscaledDeltaTime : time.deltaTime);
        }
    }
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t->isActive(); });
}

// A null target matches every running tween. The size is read again each round, so tweens added by
// a callback are visited too.
template <class Visit>
int TweenManager::forEachRunning(const Object* target, Visit visit) {
    int visited = 0;
    // By index: a completion callback may add tweens.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween& tween = *tweens_[i];
        if (tween.isActive() && (!target || tween.target() == target)) {
            visit(tween);
            ++visited;
        }
    }
    return visited;
}

int TweenManager::kill(const Object& target, bool complete) {
    return forEachRunning(&target, [complete](Tween& t) { t.kill(complete); });
}

int TweenManager::killAll(bool complete) {
    return forEachRunning(nullptr, [complete](Tween& t) { t.kill(complete); });
}

bool TweenManager::isTweening(const Object& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::unique_ptr<Tween>& t) {
        return t->isActive() && t->target() == &target;
    });
}

std::size_t TweenManager::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(),
                      [](const std::unique_ptr<Tween>& t) { return t->isActive(); }));
}

}  // namespace engine
