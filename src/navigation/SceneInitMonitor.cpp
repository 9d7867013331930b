/*
 * Lets other code wait until a scene reports itself ready. On awake the component registers itself
 * as the shared instance and, given a fixed delay, starts a routine that sets the done flag later.
 * WaitForInitDone polls that same flag, each time it is resumed, and raises TimedOut if its limit
 * runs out first.
 */
#include "src/navigation/SceneInitMonitor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "src/logging/VESKLogger.h"

namespace VeskUtils::Interface::Navigation {

using Common::Logging::VESKLogger;

namespace {

engine::ArgumentError mustBePositive(const std::string& message, const std::string& parameter) {
    return engine::ArgumentError(message + " (Parameter '" + parameter + "')");
}

// The tolerance scales with the larger value: 10 and 10.000005 count as equal, since they differ
// by less than 0.00001. The denormal floor lets two zeros compare equal, where 0 < 0 would fail.
bool approximately(float a, float b) {
    const float larger = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) <
           std::max(1e-6f * larger, std::numeric_limits<float>::denorm_min() * 8);
}

std::string text(float value) {
    return *Common::Logging::toMessage(value);
}

}  // namespace

engine::Ref<SceneInitMonitor> SceneInitMonitor::instance;

void SceneInitMonitor::describe(engine::Fields<SceneInitMonitor>& f) {
    f.field("_IsInitDone", &SceneInitMonitor::_IsInitDone)
        .field("FixedDelay", &SceneInitMonitor::FixedDelay)
        .field("Timeout", &SceneInitMonitor::Timeout);
}

void SceneInitMonitor::awake() {
    if (instance && instance != this) {
        VESKLogger::LogError(
            "Multiple SceneInitMonitor instances detected! Overriding old instance!");
    }
    if (Timeout < 0 || FixedDelay < 0) {
        throw mustBePositive("Timeout must be positive!", "Timeout");
    }
    instance = this;
    if (FixedDelay > 0 && Timeout == 0) {
        startRoutine(markDoneAfterDelay());
    } else if (FixedDelay > 0) {
        throw engine::NotSupportedError("FixedDelay and Timeout are mutually exclusive.");
    }
}

void SceneInitMonitor::onDestroy() {
    // A monitor that a newer one has replaced must not clear its successor's registration.
    if (instance == this) {
        instance.reset();
    }
}

engine::Routine SceneInitMonitor::markDoneAfterDelay() {
    co_yield engine::wait::seconds(FixedDelay);
    _IsInitDone = true;
}

void SceneInitMonitor::SetTimeout(float timeout) {
    if (timeout < 0) {
        throw mustBePositive("Timeout must be positive!", "timeout");
    }
    Timeout = timeout;
}

engine::Routine SceneInitMonitor::WaitForInitDone(float timeout) {
    // The waiting side may outlive the scene; the monitor is only touched while it exists.
    const engine::Ref<SceneInitMonitor> self = this;
    engine::Console::log("Waiting for scene to initialize (" + sceneObject().name() + ")");
    if (timeout < 0) {
        throw mustBePositive("timeout must be positive!", "timeout");
    }
    // The argument wins over the field: 3 with a Timeout of 5 gives 3, 0 with 5 gives 5, and 0
    // with 0 waits without limit.
    const float limit = timeout != 0 ? timeout : Timeout;
    if (timeout != 0 && Timeout != 0 && !approximately(timeout, Timeout)) {
        engine::Console::log("Arg timeout " + text(timeout) + " overrides pre filled Timeout " +
                             text(Timeout));
    }
    const double startedAt = engine::Time::realtimeSinceStartup();
    while (self) {
        // Tested before the limit, so a scene that is ready just as the time runs out still counts
        // as ready.
        if (self->_IsInitDone) {
            co_yield nullptr;
            co_return;
        }
        if (limit != 0 && engine::Time::realtimeSinceStartup() - startedAt >= limit) {
            VESKLogger::LogError("SceneInit timed out!");
            // The done flag is left as it was, so listeners of TimedOut can still tell the scene
            // never reported in.
            self->TimedOut();
            co_return;
        }
        co_yield nullptr;
    }
}

}  // namespace VeskUtils::Interface::Navigation
