/*
 * Runs routines as stacks: the innermost nested routine is on top and is the one stepped. start
 * takes the first step at once; after that resumeFrame and resumeEndOfFrame pick the entries whose
 * wait is over and hand them to advance, which runs until something has to be waited for. Stopping
 * or finishing only marks an entry, and compact erases marked entries once no routine is running.
 * Handles refer to entries weakly, so they may outlive them.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Console.h"

namespace engine {

namespace detail {
struct RoutineEntry {
    Ref<Component> owner;
    // Tells a routine started without an owner from one whose owner has been destroyed, as the Ref
    // is empty in both cases.
    bool owned = false;
    std::vector<Routine> stack;
    // The frame of the last yield; resumeFrame continues the routine only in a later one.
    std::int64_t yieldFrame = 0;
    // On the game or the real clock, depending on the yielded wait; other waits leave it stale.
    double resumeAt = 0;
    bool finished = false;
};
}  // namespace detail

namespace {

// Frame times are sums of float steps; a wait of exactly N seconds must not miss its frame.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

bool RoutineHandle::running() const {
    const auto entry = entry_.lock();
    return entry && !entry->finished;
}

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::start(Component* owner, Routine routine, const TimeState& time) {
    auto entry = std::make_shared<detail::RoutineEntry>();
    entry->owner = owner;
    entry->owned = owner != nullptr;
    if (owner) {
        owner->mayHaveRoutines_ = true;
    }
    // The entry is listed before its first step, so that a stopAll made within that step finds it.
    // The routine may already be finished when the handle is returned.
    entry->stack.push_back(std::move(routine));
    entries_.push_back(entry);
    advance(*entry, time);
    return RoutineHandle(entry);
}

// Only marks the entry, so a routine may stop itself: it runs on to its next yield and is not
// resumed. A handle whose entry is gone does nothing.
void RoutineScheduler::stop(const RoutineHandle& handle) {
    if (auto entry = handle.entry_.lock()) {
        entry->finished = true;
    }
}

void RoutineScheduler::stopAll(Component* owner) {
    if (owner) {
        // The flag spares components that never started a routine the scan. It stays set when
        // routines end by themselves, so it may be true with none left.
        if (!owner->mayHaveRoutines_) {
            return;
        }
        owner->mayHaveRoutines_ = false;
    }
    for (auto& entry : entries_) {
        if (entry->owned && entry->owner.get() == owner) {
            entry->finished = true;
        }
    }
}

std::size_t RoutineScheduler::count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const auto& e) { return !e->finished; }));
}

// Steps the top of the stack until it yields a real wait or the stack runs empty. A nested routine
// starts, and its parent continues after it, within the same call, so nesting costs no frame.
void RoutineScheduler::advance(detail::RoutineEntry& entry, const TimeState& time) {
    ++running_;
    while (!entry.finished && !entry.stack.empty()) {
        Routine& top = entry.stack.back();
        bool more = false;
        try {
            more = top.step();
        } catch (...) {
            auto error = std::current_exception();
            entry.stack.pop_back();
            // An error leaving the outermost routine is logged and ends the entry; otherwise the
            // parent's next step throws it at the co_yield, where the parent may catch it.
            if (entry.stack.empty()) {
                Console::exception(error);
                break;
            }
            entry.stack.back().failNested(std::move(error));
            continue;
        }
        if (!more) {
            entry.stack.pop_back();
            continue;
        }
        YieldInstruction& yielded = top.yielded();
        if (auto* nested = std::get_if<std::shared_ptr<Routine>>(&yielded)) {
            // The wait is replaced before the push, because growing the stack may move its
            // routines and leave top dangling.
            Routine inner = std::move(**nested);
            yielded = wait::NextFrame{};
            entry.stack.push_back(std::move(inner));
            continue;
        }
        entry.yieldFrame = time.frameCount;
        if (const auto* s = std::get_if<wait::GameSeconds>(&yielded)) {
            // A wait of 2 seconds yielded at time 10 resumes from time 12.
            entry.resumeAt = time.time + s->seconds;
        } else if (const auto* r = std::get_if<wait::RealSeconds>(&yielded)) {
            entry.resumeAt = time.realtime + r->seconds;
        }
        --running_;
        return;
    }
    entry.finished = true;
    --running_;
}

bool RoutineScheduler::ownerAllows(detail::RoutineEntry& entry) {
    if (!entry.owned) {
        return true;
    }
    // An owned entry with an empty Ref has lost its component, so it ends here.
    if (!entry.owner) {
        entry.finished = true;
        return false;
    }
    // A component marked for destruction takes no further step; its routines end with it.
    return !entry.owner->isDestroying();
}

bool RoutineScheduler::ready(detail::RoutineEntry& entry, const TimeState& time) const {
    // The stack is checked before yielded() reads its top, and the owner before a condition runs
    // that may use it.
    if (entry.finished || entry.stack.empty() || time.frameCount <= entry.yieldFrame ||
        !ownerAllows(entry)) {
        return false;
    }
    return std::visit(
        [&](auto& w) -> bool {
            using W = std::decay_t<decltype(w)>;
            // A yielded routine never waits here: it runs in its parent's place at once.
            if constexpr (std::is_same_v<W, wait::NextFrame> ||
                          std::is_same_v<W, std::shared_ptr<Routine>>) {
                return true;
            } else if constexpr (std::is_same_v<W, wait::EndOfFrame>) {
                // Left to resumeEndOfFrame, which does not check yieldFrame, so such a wait can
                // end in the frame it began.
                return false;
            } else if constexpr (std::is_same_v<W, wait::GameSeconds>) {
                return time.time + kTimeEpsilon >= entry.resumeAt;
            } else if constexpr (std::is_same_v<W, wait::RealSeconds>) {
                return time.realtime + kTimeEpsilon >= entry.resumeAt;
            } else if constexpr (std::is_same_v<W, wait::Until>) {
                return w.condition();
            } else {
                static_assert(std::is_same_v<W, std::shared_ptr<AsyncOperation>>);
                // A null operation counts as done.
                return !w || w->isDone();
            }
        },
        entry.stack.back().yielded());
}

void RoutineScheduler::resumeFrame(const TimeState& time) {
    // The count is fixed up front: routines started during the pass have already taken their first
    // step and wait for a later pass.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The copied pointer keeps the entry alive and valid if a step starts a routine and
        // entries_ reallocates.
        auto entry = entries_[i];
        if (ready(*entry, time)) {
            advance(*entry, time);
        }
    }
    compact();
}

void RoutineScheduler::resumeEndOfFrame(const TimeState& time) {
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto entry = entries_[i];
        if (entry->finished || entry->stack.empty() ||
            !std::holds_alternative<wait::EndOfFrame>(entry->stack.back().yielded()) ||
            !ownerAllows(*entry)) {
            continue;
        }
        advance(*entry, time);
    }
    compact();
}

void RoutineScheduler::compact() {
    // A routine frame must not be destroyed while it runs; that waits for the outermost pass.
    if (running_ == 0) {
        std::erase_if(entries_, [](const auto& e) { return e->finished; });
    }
}

}  // namespace engine
