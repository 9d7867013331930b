#pragma once

#include <filesystem>

#include "engine/core/FrameSystem.h"

namespace engine {

// Saves the drawn frame as "screenshot-0001.png", "screenshot-0002.png", ... into a folder every
// so many seconds of unscaled time, from whatever SDL target the render system draws into.
class ScreenshotRecorder final : public FrameSystem {
public:
    // Fails unless the interval is positive; creates the folder when it is missing.
    ScreenshotRecorder(std::filesystem::path folder, double everySeconds);

    // Has the target keep the frames it draws, so that they can be saved.
    void beginFrame() override;
    void endFrame() override;
    int saved() const noexcept { return saved_; }

private:
    std::filesystem::path folder_;
    double every_;
    double next_;
    int saved_ = 0;
};

}  // namespace engine
