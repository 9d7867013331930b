#include "engine/backend/sdl/OffscreenRenderer.h"

#include <SDL.h>

#include "engine/backend/sdl/SdlFrameRenderer.h"
#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void OffscreenRenderer::SurfaceDeleter::operator()(SDL_Surface* s) const {
    SDL_FreeSurface(s);
}
void OffscreenRenderer::RendererDeleter::operator()(SDL_Renderer* r) const {
    SDL_DestroyRenderer(r);
}

OffscreenRenderer::OffscreenRenderer(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw ArgumentOutOfRangeError(width <= 0 ? "width" : "height");
    }
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface_) {
        renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    }
    if (!renderer_) {
        throw InvalidOperationError(std::string("The offscreen renderer could not start: ") +
                                    SDL_GetError());
    }
    frames_ = std::make_unique<SdlFrameRenderer>(renderer_.get());
}

OffscreenRenderer::~OffscreenRenderer() {
    frames_.reset();  // its textures belong to the renderer
}

OffscreenRenderer& OffscreenRenderer::attach(Runtime& runtime, int width, int height) {
    auto& target = runtime.system<RenderSystem>().setTarget(
        std::make_unique<OffscreenRenderer>(width, height));
    Screen::setSize(width, height);
    return target;
}

int OffscreenRenderer::width() const noexcept {
    return surface_->w;
}
int OffscreenRenderer::height() const noexcept {
    return surface_->h;
}

void OffscreenRenderer::render(const RenderFrame& frame) {
    frames_->draw(frame);
    SDL_RenderFlush(renderer_.get());
}

Bitmap OffscreenRenderer::capture() {
    return frames_->read(width(), height());
}

bool OffscreenRenderer::saveScreenshot(const std::filesystem::path& file) {
    return savePng(capture(), file);
}

}  // namespace engine
