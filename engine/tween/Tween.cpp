/*
 * Drives a single tween through its delay, loops and end. advance() adds up the elapsed time,
 * applyAt() turns that total into a loop number and an eased progress, and the subclass's apply()
 * sets the value. begin() runs just before the first value is set, unless from() has already
 * marked the tween as begun. Once the state has left Running, advance() and kill() do nothing.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <exception>
#include <utility>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"

namespace engine {

Tween::Tween(Object& target, float duration, Ease ease)
    : target_(&target), duration_(duration), ease_(ease) {
    // Written as a negation so that NaN is refused too.
    if (!(duration >= 0)) {
        throw ArgumentOutOfRangeError("duration", "A tween's duration cannot be negative.");
    }
}

Tween& Tween::setEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
    if (loops == 0) {
        throw ArgumentOutOfRangeError("loops", "A tween runs at least one loop.");
    }
    loops_ = loops < 0 ? -1 : loops;
    loopType_ = type;
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    delayLeft_ = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::setIgnoreTimeScale(bool ignore) {
    ignoreTimeScale_ = ignore;
    return *this;
}

// Read when begin() or from() fixes the start and end values, so it has to be set before them.
Tween& Tween::setRelative(bool relative) {
    relative_ = relative;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    onComplete_.push_back(std::move(callback));
    return *this;
}

int Tween::completedLoops() const {
    if (duration_ <= 0) {
        return state_ == State::Completed ? std::max(loops_, 1) : 0;
    }
    // The tolerance counts a loop as done when rounding leaves the quotient just below a whole
    // number.
    const int done = static_cast<int>(std::floor(elapsed_ / duration_ + 1e-9));
    return finite() ? std::min(done, loops_) : done;
}

bool Tween::targetAlive() const {
    const Object* target = target_.get();
    return target && !target->isDestroying();
}

void Tween::kill(bool complete) {
    if (state_ != State::Running) {
        return;
    }
    if (complete && targetAlive()) {
        // A tween still waiting out its delay has no start value yet.
        if (!begun_) {
            begin();
            begun_ = true;
        }
        if (!finite() && duration_ > 0) {
            // With a duration of 1 and 2.5 seconds elapsed, this gives 3, the end of the loop now
            // running.
            elapsed_ = (std::floor(elapsed_ / duration_) + 1) * duration_;
        } else {
            elapsed_ = duration_ * std::max(loops_, 1);
        }
        applyAt(elapsed_);
        this->complete();
        return;
    }
    state_ = State::Killed;
}

bool Tween::advance(double seconds) {
    if (state_ != State::Running) {
        return false;
    }
    // Checked before the pause, so that a paused tween also ends when its target goes.
    if (!targetAlive()) {
        state_ = State::Killed;
        return false;
    }
    if (paused_) {
        return true;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= seconds;
        if (delayLeft_ > 0) {
            return true;
        }
        // Time beyond the delay is not lost: with 0.01 left, a step of 0.03 starts the tween 0.02
        // in.
        seconds = -delayLeft_;
        delayLeft_ = 0;
    }
    if (!begun_) {
        begin();
        begun_ = true;
    }
    elapsed_ += seconds;
    const double total = duration_ * loops_;
    if (finite() && elapsed_ >= total - 1e-9) {
        elapsed_ = total;
        applyAt(elapsed_);
        complete();
        return false;
    }
    applyAt(elapsed_);
    return true;
}

void Tween::applyAt(double elapsed) {
    int loop = 0;
    // A tween without duration has nothing to divide by and stands at its end from the first step.
    double t = 1;
    if (duration_ > 0) {
        loop = static_cast<int>(std::floor(elapsed / duration_ + 1e-9));
        t = elapsed / duration_ - loop;
        if (finite() && loop >= loops_) {
            loop = loops_ - 1;
            t = 1;
        } else if (loop > 0 && t < 1e-9) {
            // The end of a loop reads as that loop's end, not the next one's start.
            --loop;
            t = 1;
        }
    } else if (finite()) {
        loop = loops_ - 1;
    }
    const auto time = static_cast<float>(t);
    float progress = evaluate(ease_, time);
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) {
        // Odd loops run back through the same curve, so a yoyo of two loops ends at progress 0,
        // the start value.
        progress = evaluate(ease_, 1 - time);
    } else if (loopType_ == LoopType::Incremental) {
        // Loops count from 0: halfway through loop 2, a linear ease gives 2.5 times the change.
        progress += static_cast<float>(loop);
    }
    apply(progress);
}

void Tween::complete() {
    state_ = State::Completed;
    // The state is already set, so a callback that kills this tween changes nothing, and one that
    // adds a callback does not touch the list being walked.
    const auto callbacks = std::move(onComplete_);
    onComplete_.clear();
    for (const auto& callback : callbacks) {
        try {
            callback();
        } catch (const std::exception& e) {
            Console::exception(e);
        }
    }
}

}  // namespace engine
