/*
 * Keeps one process-wide thread id, which the first awake() claims and IsMainThread() compares
 * with the caller's own. The id is atomic, so callers on different threads need no lock.
 */
#include "src/app/MainThreadTracker.h"

#include "src/logging/VESKLogger.h"

namespace VeskUtils::Interface {

using Common::Logging::VESKLogger;

std::atomic<std::thread::id> MainThreadTracker::mainThread_;

void MainThreadTracker::awake() {
    const std::thread::id current = std::this_thread::get_id();
    std::thread::id expected;
    // Succeeds only while the stored id is still the default one. Otherwise it copies the stored
    // id into expected, which the test below compares with this thread.
    if (mainThread_.compare_exchange_strong(expected, current)) {
        return;
    }
    if (expected == current) {
        VESKLogger::Log(
            "MainThreadTracker added more than once! This is not a problem, but it is not needed!");
    } else {
        VESKLogger::LogError(
            "MainThreadTracker created on a different thread than the one first registered! This "
            "should never happen!");
    }
}

bool MainThreadTracker::IsMainThread() {
    const std::thread::id main = mainThread_.load();
    // Without this branch the comparison below would be false on every thread until a tracker has
    // woken.
    if (main == std::thread::id()) {
        VESKLogger::LogWarning(
            "MainThread is empty! A MainThreadTracker must be added at least once to a scene "
            "object. Defaulting to true!");
        return true;
    }
    return main == std::this_thread::get_id();
}

}  // namespace VeskUtils::Interface
