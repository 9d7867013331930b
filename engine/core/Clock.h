#pragma once

namespace engine {

// The source of real time for the frame loop: a steady wall clock in a window, a virtual clock
// headless.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock started.
    virtual double now() = 0;
    // Called once per frame before the frame is stepped; a virtual clock advances here.
    virtual void beginFrame() {}
};

}  // namespace engine
