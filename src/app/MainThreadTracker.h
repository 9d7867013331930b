#pragma once

#include <atomic>
#include <thread>

#include "engine/core/Component.h"

namespace VeskUtils::Interface {

// Records the engine's main thread when it first wakes, so that code on any thread can ask
// whether it runs on it.
class MainThreadTracker final : public engine::Component {
public:
    // The recorded thread; a default id (no thread) until the first tracker wakes.
    static std::thread::id MainThread() noexcept { return mainThread_.load(); }
    // Any thread. True, with a warning, while no tracker has woken.
    static bool IsMainThread();

protected:
    void awake() override;

private:
    friend class MainThreadTrackerTestAccess;
    static std::atomic<std::thread::id> mainThread_;
};

}  // namespace VeskUtils::Interface
