#include "engine/backend/sdl/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/backend/sdl/SdlFrameRenderer.h"
#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/platform/Screen.h"

namespace engine {

// The SDL objects behind the window, released in reverse order.
struct Window::Handles {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* canvas = nullptr;

    ~Handles() {
        SDL_DestroyTexture(canvas);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {

// OpenGL starts drawing what it was given when told to, or when the frame is shown. Telling it
// part-way through a large frame lets a software OpenGL's drawing threads start on the first
// sprites while the rest are gathered.
void handOffToOpenGl(SDL_Renderer* renderer, SdlFrameRenderer& frames) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) {
        return;
    }
    using Flush = void (*)();
    const auto flush = reinterpret_cast<Flush>(SDL_GL_GetProcAddress("glFlush"));
    if (!flush) {
        return;
    }
    frames.setHandOff([renderer, flush] {
        SDL_RenderFlush(renderer);
        flush();
    });
}

}  // namespace

bool Window::displayAvailable() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            return true;
        }
    }
    return false;
}

Window::Window(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw InvalidOperationError(std::string("No display to open a window on: ") +
                                    SDL_GetError());
    }
    sdl_ = std::make_unique<Handles>();
    sdl_->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, SDL_WINDOW_RESIZABLE);
    if (sdl_->window) {
        sdl_->renderer = SDL_CreateRenderer(
            sdl_->window, -1,
            (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0) | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!sdl_->renderer) {
        throw InvalidOperationError(std::string("The window could not be opened: ") +
                                    SDL_GetError());
    }
    frames_ = std::make_unique<SdlFrameRenderer>(sdl_->renderer, SdlFrameRenderer::Quads::Batched);
    handOffToOpenGl(sdl_->renderer, *frames_);
    setFullScreen(options.fullScreen);
    sizeChanged();
}

Window::~Window() {
    frames_.reset();  // its textures belong to the renderer
}

std::uint32_t Window::id() const {
    return SDL_GetWindowID(sdl_->window);
}

void Window::setFullScreen(bool on) {
    if (SDL_SetWindowFullscreen(sdl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Console::warning(std::string("Could not change full screen: ") + SDL_GetError());
        return;
    }
    fullScreen_ = on;
    sizeChanged();
}

void Window::sizeChanged() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(sdl_->renderer, &width, &height);
    if (width > 0 && height > 0) {
        Screen::setSize(width, height);
    }
}

void Window::ensureCanvas(int width, int height) {
    if (sdl_->canvas && width == canvasWidth_ && height == canvasHeight_) {
        return;
    }
    SDL_DestroyTexture(sdl_->canvas);
    sdl_->canvas = SDL_CreateTexture(sdl_->renderer, SDL_PIXELFORMAT_RGBA32,
                                     SDL_TEXTUREACCESS_TARGET, width, height);
    SDL_SetTextureBlendMode(sdl_->canvas, SDL_BLENDMODE_NONE);
    canvasWidth_ = width;
    canvasHeight_ = height;
}

void Window::render(const RenderFrame& frame) {
    // Drawing into a picture and copying that onto the window costs a whole screen of pixels
    // more, so it is done only for frames that may be read back.
    if (keepFrames_) {
        ensureCanvas(frame.width, frame.height);
        SDL_SetRenderTarget(sdl_->renderer, sdl_->canvas);
    }
    frames_->draw(frame);
    if (keepFrames_) {
        SDL_SetRenderTarget(sdl_->renderer, nullptr);
        SDL_RenderCopy(sdl_->renderer, sdl_->canvas, nullptr, nullptr);
    }
    SDL_RenderPresent(sdl_->renderer);
}

Bitmap Window::capture() {
    if (!sdl_->canvas) {
        return Bitmap(std::max(1, Screen::width()), std::max(1, Screen::height()));
    }
    SDL_SetRenderTarget(sdl_->renderer, sdl_->canvas);
    Bitmap image = frames_->read(canvasWidth_, canvasHeight_);
    SDL_SetRenderTarget(sdl_->renderer, nullptr);
    return image;
}

}  // namespace engine
