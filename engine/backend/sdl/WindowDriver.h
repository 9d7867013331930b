#pragma once

#include <memory>

#include "engine/backend/sdl/Window.h"
#include "engine/core/Runtime.h"

namespace engine {

class SdlAudioSystem;

// Runs the frame loop in real time in the application's window: each step hands the window's
// events to the input state (F11 also toggles full screen), then steps one frame.
class WindowDriver {
public:
    explicit WindowDriver(const Window::Options& options = {});
    ~WindowDriver();
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;

    Runtime& runtime() noexcept { return *runtime_; }
    Window& window() noexcept { return *window_; }

    // One frame; false once the window has been closed or the application asked to quit.
    bool step();

private:
    void pollEvents();

    std::unique_ptr<SdlAudioSystem> audio_;  // outlives the runtime, whose mixer holds the device
    std::unique_ptr<Runtime> runtime_;
    Window* window_ = nullptr;
};

}  // namespace engine
