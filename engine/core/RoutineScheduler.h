#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

class Component;

namespace detail {
struct RoutineEntry;
}

// Names a started routine so that it can be stopped early.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool running() const;
    explicit operator bool() const { return running(); }

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineEntry> entry) : entry_(std::move(entry)) {}
    std::weak_ptr<detail::RoutineEntry> entry_;
};

// Runs the routines of the frame loop, each resumed when what it waits for has come. A routine
// waiting for another runs that one in its place until it ends. An error a routine does not catch
// ends it and is reported on the console.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step at once; an owner's routines end with it.
    RoutineHandle start(Component* owner, Routine routine, const TimeState& time);
    void stop(const RoutineHandle& handle);
    void stopAll(Component* owner);

    // Resumes every routine whose wait is over, except those waiting for the end of the frame.
    void resumeFrame(const TimeState& time);
    void resumeEndOfFrame(const TimeState& time);

    std::size_t count() const;

private:
    void advance(detail::RoutineEntry& entry, const TimeState& time);
    static bool ownerAllows(detail::RoutineEntry& entry);
    bool ready(detail::RoutineEntry& entry, const TimeState& time) const;
    void compact();

    std::vector<std::shared_ptr<detail::RoutineEntry>> entries_;
    int running_ = 0;
};

}  // namespace engine
