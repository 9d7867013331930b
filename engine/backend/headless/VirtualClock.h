#pragma once

#include <cstdint>

#include "engine/core/Clock.h"

namespace engine {

// Time that moves by a fixed step per frame, as fast as the machine runs frames.
class VirtualClock final : public Clock {
public:
    static constexpr double kDefaultFrameTime = 1.0 / 60.0;

    explicit VirtualClock(double frameTime = kDefaultFrameTime) : frameTime_(frameTime) {}

    // Frame n starts at n * frameTime exactly, without a running sum's drift.
    double now() override { return static_cast<double>(frames_) * frameTime_; }
    void beginFrame() override { ++frames_; }
    double frameTime() const noexcept { return frameTime_; }

private:
    double frameTime_;
    std::int64_t frames_ = 0;
};

}  // namespace engine
