/*
 * Takes timed screenshots at the end of frames. Each frame begins by asking the current SDL target
 * to keep its picture, and endFrame() captures it once the next due time is reached; without an
 * SDL target nothing is saved.
 */
#include "engine/backend/sdl/ScreenshotRecorder.h"

#include <cstdio>

#include "engine/backend/sdl/SdlTarget.h"
#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderSystem.h"

namespace engine {

ScreenshotRecorder::ScreenshotRecorder(std::filesystem::path folder, double everySeconds)
    : folder_(std::move(folder)), every_(everySeconds), next_(everySeconds) {
    // Written as a negation so that NaN is refused too.
    if (!(everySeconds > 0)) {
        throw ArgumentOutOfRangeError("everySeconds", "Screenshots need a positive interval.");
    }
    std::filesystem::create_directories(folder_);
}

namespace {

SdlTarget* drawnInto(Runtime& runtime) {
    auto* render = runtime.findSystem<RenderSystem>();
    return render ? dynamic_cast<SdlTarget*>(render->target()) : nullptr;
}

}  // namespace

void ScreenshotRecorder::beginFrame() {
    if (SdlTarget* target = drawnInto(Runtime::current())) {
        target->keepFrames();
    }
}

void ScreenshotRecorder::endFrame() {
    Runtime& runtime = Runtime::current();
    if (runtime.time().unscaledTime + 1e-9 < next_) {
        return;
    }
    // Steps past every missed time, so a long frame gives one picture: with an interval of 1, a
    // frame at 3.5 moves next_ from 1 to 4.
    while (next_ <= runtime.time().unscaledTime + 1e-9) {
        next_ += every_;
    }
    SdlTarget* target = drawnInto(runtime);
    if (!target) {
        return;
    }
    char name[32];
    std::snprintf(name, sizeof name, "screenshot-%04d.png", saved_ + 1);
    const auto file = folder_ / name;
    // A failed save leaves the count alone, so its number is used again.
    if (savePng(target->capture(), file)) {
        ++saved_;
        Console::log("Screenshot saved: " + file.string());
    }
}

}  // namespace engine
