#pragma once

#include <chrono>

#include "engine/core/Clock.h"

namespace engine {

// Wall-clock time for a frame loop that runs in real time.
class SteadyClock final : public Clock {
public:
    double now() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace engine
