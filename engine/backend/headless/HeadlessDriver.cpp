/*
 * Drives a Runtime on a virtual clock, one frame per step, and records console lines for later
 * checks. The constructor points scenes and prefabs at the content folder before a frame runs.
 * loadScene(), runFor() and runUntil() all advance the same runtime, so their frames add up. The
 * log has its own mutex, taken by the console listener and by the readers.
 */
#include "engine/backend/headless/HeadlessDriver.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "engine/platform/Paths.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/Template.h"

namespace engine {

HeadlessDriver::HeadlessDriver(double frameTime)
    : frameTime_(frameTime),
      runtime_(std::make_unique<Runtime>(std::make_unique<VirtualClock>(frameTime))) {
    runtime_->scenes().setSource(std::make_shared<SceneFiles>(Paths::content() / "scenes"));
    runtime_->scenes().setWaitForReading(true);
    TemplateLibrary::instance().setFolder(Paths::content() / "prefabs");
    logToken_ = Console::addListener(
        [this](const std::string& message, const std::string&, LogType type) {
            std::lock_guard lock(logMutex_);
            log_.push_back(std::string(logTypeName(type)) + ": " + message);
        },
        false);
}

HeadlessDriver::~HeadlessDriver() {
    // The scripted input was built on the runtime, so it goes first. The listener is removed last
    // so that lines logged during shutdown are still recorded.
    input_.reset();
    runtime_->shutdown();
    runtime_.reset();
    Console::removeListener(logToken_);
}

void HeadlessDriver::loadScene(const std::string& name) {
    runtime_->scenes().loadScene(name);
    step();
}

ScriptedInput& HeadlessDriver::input() {
    if (!input_) {
        input_ = std::make_unique<ScriptedInput>(*runtime_);
    }
    return *input_;
}

void HeadlessDriver::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        runtime_->step();
    }
}

void HeadlessDriver::runFor(double seconds) {
    // The slack absorbs rounding in summed frame times: ten steps of 0.1 add up to slightly less
    // than 1, and without it an eleventh frame would run.
    const double until = runtime_->time().time + seconds - 1e-9;
    int stillFrames = 0;
    while (runtime_->time().time < until) {
        const double before = runtime_->time().time;
        runtime_->step();
        // A frame that moves time resets the count, so only an unbroken standstill throws.
        stillFrames = runtime_->time().time > before ? 0 : stillFrames + 1;
        if (stillFrames >= kMaxStillFrames) {
            throw InvalidOperationError("Game time stood still (time scale 0) for " +
                                        std::to_string(kMaxStillFrames) + " frames.");
        }
    }
}

bool HeadlessDriver::runUntil(const std::function<bool()>& condition, int maxFrames) {
    // The condition is tested before each step and once after the last, so maxFrames of 3 means at
    // most 3 steps and 4 tests. A condition that already holds costs no frame.
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) {
            return true;
        }
        runtime_->step();
    }
    return condition();
}

std::vector<const DrawCommand*> HeadlessDriver::drawList() const {
    const auto* render = runtime_->findSystem<RenderSystem>();
    // A runtime without a render system gives an empty list.
    return render ? render->drawList() : std::vector<const DrawCommand*>{};
}

std::vector<std::string> HeadlessDriver::log() const {
    std::lock_guard lock(logMutex_);
    // Returns a copy, so the caller can read it without holding the lock.
    return log_;
}

bool HeadlessDriver::logContains(const std::string& fragment) const {
    std::lock_guard lock(logMutex_);
    return std::any_of(log_.begin(), log_.end(), [&](const std::string& line) {
        return line.find(fragment) != std::string::npos;
    });
}

}  // namespace engine
