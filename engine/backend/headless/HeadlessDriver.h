#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/backend/headless/ScriptedInput.h"
#include "engine/backend/headless/VirtualClock.h"
#include "engine/core/Console.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderFrame.h"

namespace engine {

// Runs the frame loop without a window on a virtual clock, as fast as frames can be computed:
// for tests and for `vesk --headless`. Scenes come from the content folder's scenes; a background
// load finishes on the frame after it was asked for.
class HeadlessDriver {
public:
    explicit HeadlessDriver(double frameTime = VirtualClock::kDefaultFrameTime);
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    Runtime& runtime() noexcept { return *runtime_; }
    double frameTime() const noexcept { return frameTime_; }

    // Loads a scene and steps the frame that activates it.
    void loadScene(const std::string& name);
    void step(int frames = 1);
    // Steps until at least `seconds` more of game time have passed; throws InvalidOperationError
    // when game time stands still for kMaxStillFrames frames in a row.
    void runFor(double seconds);
    static constexpr int kMaxStillFrames = 10000;
    // Steps until the condition holds; false when it still fails after maxFrames.
    bool runUntil(const std::function<bool()>& condition, int maxFrames = 100000);

    // Pointer, touch and key actions played at chosen frames.
    ScriptedInput& input();

    // What the last frame drew (or would have drawn without a target), in drawing order.
    std::vector<const DrawCommand*> drawList() const;

    // Every console line since the driver started, as "Type: message".
    std::vector<std::string> log() const;
    bool logContains(const std::string& fragment) const;

private:
    double frameTime_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<ScriptedInput> input_;
    mutable std::mutex logMutex_;
    std::vector<std::string> log_;
    ListenerToken logToken_;
};

}  // namespace engine
