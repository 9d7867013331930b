#include "engine/backend/sdl/OffscreenRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "engine/backend/sdl/SdlFrameRenderer.h"
#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

// Bands are at least this many rows high; a thread costs more than drawing fewer.
constexpr int kFewestRows = 64;
// Each band keeps its own copy of the uploaded textures, so their number stays small.
constexpr unsigned kMostBands = 8;

int bandCount(int height) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<int>(
        std::clamp<unsigned>(std::min(cores, kMostBands), 1, std::max(1, height / kFewestRows)));
}

}  // namespace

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
    const int count = bandCount(height);
    for (int i = 0; surface_ && i < count; ++i) {
        Band band;
        // One band draws straight into the picture; several draw into pictures of their own.
        band.view.reset(
            count == 1
                ? SDL_CreateRGBSurfaceWithFormatFrom(surface_->pixels, width, height, 32,
                                                     surface_->pitch, SDL_PIXELFORMAT_RGBA32)
                : SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        if (band.view) {
            band.renderer.reset(SDL_CreateSoftwareRenderer(band.view.get()));
        }
        if (!band.renderer) {
            break;
        }
        band.frames = std::make_unique<SdlFrameRenderer>(band.renderer.get());
        band.top = height * i / count;
        band.bottom = height * (i + 1) / count;
        bands_.push_back(std::move(band));
    }
    if (bands_.size() != static_cast<std::size_t>(count)) {
        throw InvalidOperationError(std::string("The offscreen renderer could not start: ") +
                                    SDL_GetError());
    }
}

OffscreenRenderer::~OffscreenRenderer() {
    for (Band& band : bands_) {
        band.frames.reset();  // its textures belong to the band's renderer
    }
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

void OffscreenRenderer::drawBand(Band& band, const RenderFrame& frame) {
    band.frames->draw(frame, band.top, band.bottom);
    SDL_RenderFlush(band.renderer.get());
    SDL_Surface* view = band.view.get();
    if (view->pixels != surface_->pixels) {
        const int pitch = surface_->pitch;
        std::memcpy(static_cast<char*>(surface_->pixels) + band.top * pitch,
                    static_cast<const char*>(view->pixels) + band.top * pitch,
                    static_cast<std::size_t>(band.bottom - band.top) * pitch);
    }
}

void OffscreenRenderer::render(const RenderFrame& frame) {
    SdlFrameRenderer::prepare(frame);
    std::vector<std::jthread> others;
    others.reserve(bands_.size() - 1);
    for (std::size_t i = 1; i < bands_.size(); ++i) {
        others.emplace_back([this, &frame, i] {
            drawBand(bands_[i], frame);
            // SDL keeps per-thread data (its last error) for threads it did not start; these
            // threads end with the frame, so they hand it back.
            SDL_TLSCleanup();
        });
    }
    drawBand(bands_.front(), frame);
}

Bitmap OffscreenRenderer::capture() {
    Bitmap image(width(), height());
    for (int y = 0; y < height(); ++y) {
        std::memcpy(image.pixels().data() + static_cast<std::size_t>(y) * width(),
                    static_cast<const char*>(surface_->pixels) + y * surface_->pitch,
                    static_cast<std::size_t>(width()) * 4);
    }
    return image;
}

bool OffscreenRenderer::saveScreenshot(const std::filesystem::path& file) {
    return savePng(capture(), file);
}

}  // namespace engine
