#include "engine/backend/sdl/OffscreenRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "engine/backend/sdl/BandEdges.h"
#include "engine/backend/sdl/SdlFrameRenderer.h"
#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

// Bands are at least this many rows high; a thread costs more than drawing fewer.
constexpr int kFewestRows = 40;
// Each band keeps its own copy of the uploaded textures. A quad crossing bands is stretched and
// turned again in each, so a frame waits for the band that meets the most quads: at 720 rows
// with quads some 70 rows high, the busiest of 8 bands has 1.2 times the work of the busiest of
// 12 (counted in instructions), 15 bands gain little more, and a frame also waits for any band
// whose thread the machine's other work holds up.
constexpr unsigned kMostBands = 12;

int bandCount(int height, int asked) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const unsigned wanted = asked > 0 ? static_cast<unsigned>(asked) : std::min(cores, kMostBands);
    return static_cast<int>(std::clamp<unsigned>(wanted, 1, std::max(1, height / kFewestRows)));
}

}  // namespace

void OffscreenRenderer::SurfaceDeleter::operator()(SDL_Surface* s) const {
    SDL_FreeSurface(s);
}
void OffscreenRenderer::FormatDeleter::operator()(SDL_PixelFormat* f) const {
    SDL_FreeFormat(f);
}
void OffscreenRenderer::RendererDeleter::operator()(SDL_Renderer* r) const {
    SDL_DestroyRenderer(r);
}

OffscreenRenderer::OffscreenRenderer(int width, int height, int bands) {
    if (width <= 0 || height <= 0) {
        throw ArgumentOutOfRangeError(width <= 0 ? "width" : "height");
    }
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    // SDL stretches and turns pictures through ARGB8888 surfaces that the bands make and free as
    // they draw. SDL shares one description of each pixel format among its surfaces and frees it
    // with the last of them, so without this one it would be freed and made again, from any
    // band's thread, many times a frame.
    argb_.reset(SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888));
    const int count = bandCount(height, bands);
    for (int i = 0; surface_ && i < count; ++i) {
        Band band;
        // Each band draws straight into its own rows of the picture.
        band.view.reset(SDL_CreateRGBSurfaceWithFormatFrom(
            surface_->pixels, width, height, 32, surface_->pitch, SDL_PIXELFORMAT_RGBA32));
        if (band.view) {
            setRows(band, height * i / count, height * (i + 1) / count);
            band.renderer.reset(SDL_CreateSoftwareRenderer(band.view.get()));
        }
        if (!band.renderer) {
            break;
        }
        band.frames = std::make_unique<SdlFrameRenderer>(band.renderer.get());
        bands_.push_back(std::move(band));
    }
    if (bands_.size() != static_cast<std::size_t>(count)) {
        throw InvalidOperationError(std::string("The offscreen renderer could not start: ") +
                                    SDL_GetError());
    }
    // The other bands' threads wait between frames: starting them anew each frame would hold up
    // the frame by the time it takes to start them one after another.
    if (count > 1) {
        start_ = std::make_unique<std::barrier<>>(count);
        done_ = std::make_unique<std::barrier<>>(count);
        try {
            for (std::size_t i = 1; i < bands_.size(); ++i) {
                workers_.emplace_back([this, i] { work(i); });
            }
        } catch (...) {
            // The threads that did start must not wait for the others for ever.
            for (std::size_t i = workers_.size() + 1; i < bands_.size(); ++i) {
                start_->arrive_and_drop();
            }
            stopWorkers();
            throw;
        }
    }
}

OffscreenRenderer::~OffscreenRenderer() {
    stopWorkers();
    for (Band& band : bands_) {
        band.frames.reset();  // its textures belong to the band's renderer
    }
}

OffscreenRenderer& OffscreenRenderer::attach(Runtime& runtime, int width, int height, int bands) {
    auto& target = runtime.system<RenderSystem>().setTarget(
        std::make_unique<OffscreenRenderer>(width, height, bands));
    Screen::setSize(width, height);
    return target;
}

int OffscreenRenderer::width() const noexcept {
    return surface_->w;
}
int OffscreenRenderer::height() const noexcept {
    return surface_->h;
}

void OffscreenRenderer::setRows(Band& band, int top, int bottom) {
    band.top = top;
    band.bottom = bottom;
    // The band's renderer keeps its surface; SDL reads a surface's pixels, size and clip afresh
    // for each draw, so the surface can move over other rows between frames.
    SDL_Surface* view = band.view.get();
    view->pixels = static_cast<char*>(surface_->pixels) + top * surface_->pitch;
    view->h = bottom - top;
    SDL_SetClipRect(view, nullptr);
}

void OffscreenRenderer::drawBand(Band& band, const RenderFrame& frame) {
    band.frames->draw(frame, band.top, band.bottom);
    SDL_RenderFlush(band.renderer.get());
}

void OffscreenRenderer::render(const RenderFrame& frame) {
    SdlFrameRenderer::prepare(frame);
    if (bands_.size() > 1 && frame.height == height()) {
        // The frame waits for its busiest band, so the bands share out the frame's work.
        const std::vector<int> edges = bandEdges(frame, static_cast<int>(bands_.size()));
        for (std::size_t i = 0; i < bands_.size(); ++i) {
            setRows(bands_[i], edges[i], edges[i + 1]);
        }
    }
    if (workers_.empty()) {
        drawBand(bands_.front(), frame);
        return;
    }
    frame_ = &frame;
    start_->arrive_and_wait();
    // The other bands are waited for even when drawing this one fails.
    struct Done {
        std::barrier<>& done;
        ~Done() { done.arrive_and_wait(); }
    } done{*done_};
    drawBand(bands_.front(), frame);
}

void OffscreenRenderer::stopWorkers() {
    if (!workers_.empty()) {
        stopping_ = true;
        start_->arrive_and_wait();
        workers_.clear();
    }
}

void OffscreenRenderer::work(std::size_t band) {
    for (;;) {
        start_->arrive_and_wait();
        if (stopping_) {
            break;
        }
        drawBand(bands_[band], *frame_);
        done_->arrive_and_wait();
    }
    // SDL keeps per-thread data (its last error) for threads it did not start.
    SDL_TLSCleanup();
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
