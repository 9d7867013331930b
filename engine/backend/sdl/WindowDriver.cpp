/*
 * Builds the runtime around a real-time clock, the content folders, a window as render target and,
 * if one opens, a sound device, then drives it frame by frame. Each step drains SDL's event queue
 * into the window and the input state before the runtime steps, so a frame works with the input
 * that arrived before it.
 */
#include "engine/backend/sdl/WindowDriver.h"

#include <SDL.h>

#include "engine/audio/AudioMixer.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SteadyClock.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/Template.h"

namespace engine {

WindowDriver::WindowDriver(const Window::Options& options) {
    // The input state makes mouse and touch stand in for each other itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    runtime_ = std::make_unique<Runtime>(std::make_unique<SteadyClock>());
    runtime_->scenes().setSource(std::make_shared<SceneFiles>(Paths::content() / "scenes"));
    TemplateLibrary::instance().setFolder(Paths::content() / "prefabs");
    // The render system owns the window and window_ only borrows it. Window's constructor throws
    // when no display or renderer can be had, which ends this one before any audio is set up.
    window_ = &runtime_->system<RenderSystem>().setTarget(std::make_unique<Window>(options));
    // Without a sound card the mixer stays on the null device and sound follows game time.
    audio_ = std::make_unique<SdlAudioSystem>();
    if (auto speakers = SdlAudioDevice::open(*audio_)) {
        runtime_->system<AudioMixer>().setDevice(std::move(speakers));
    }
}

WindowDriver::~WindowDriver() {
    runtime_->shutdown();
    runtime_.reset();
}

void WindowDriver::pollEvents() {
    InputSystem& input = runtime_->system<InputSystem>();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            runtime_->quit();
        } else if (event.type == SDL_WINDOWEVENT &&
                   event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            window_->sizeChanged();
        } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 &&
                   event.key.repeat == 0) {
            window_->toggleFullScreen();
        }
        // Resizes were applied above, so this event and those after it are posted with the new
        // screen size.
        postInput(event, input, Screen::width(), Screen::height());
    }
    syncTextInput(input);
}

bool WindowDriver::step() {
    pollEvents();
    // A close found while polling ends the loop without another frame.
    if (runtime_->quitRequested()) {
        return false;
    }
    runtime_->step();
    return !runtime_->quitRequested();
}

}  // namespace engine
