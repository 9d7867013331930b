#pragma once

#include <barrier>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "engine/backend/sdl/SdlTarget.h"

struct SDL_PixelFormat;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Runtime;
class SdlFrameRenderer;

// Draws frames into an image in memory with SDL's software renderer: screenshots without any
// display. The same drawing code serves the window. The picture is cut into bands of rows drawn
// at once on as many threads, each by a software renderer of its own straight into its rows.
class OffscreenRenderer final : public SdlTarget {
public:
    // `bands` 0 takes one band per core.
    OffscreenRenderer(int width, int height, int bands = 0);
    ~OffscreenRenderer() override;

    // Makes a new offscreen renderer the target of the runtime's drawing and sets the screen to
    // its size. Stays valid while the runtime's render system keeps it.
    static OffscreenRenderer& attach(Runtime& runtime, int width, int height, int bands = 0);

    int width() const noexcept;
    int height() const noexcept;
    void render(const RenderFrame& frame) override;
    Bitmap capture() override;
    // Writes the last frame as a PNG file; false (with a console error) when it cannot.
    bool saveScreenshot(const std::filesystem::path& file);

private:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* s) const;
    };
    struct FormatDeleter {
        void operator()(SDL_PixelFormat* f) const;
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* r) const;
    };

    // A renderer with its own uploads, drawing the rows from `top` to `bottom` into `view`, a
    // surface over those rows of the picture. The rows change from frame to frame.
    struct Band {
        std::unique_ptr<SDL_Surface, SurfaceDeleter> view;
        std::unique_ptr<SDL_Renderer, RendererDeleter> renderer;
        std::unique_ptr<SdlFrameRenderer> frames;
        int top = 0;
        int bottom = 0;
    };

    void setRows(Band& band, int top, int bottom);
    void drawBand(Band& band, const RenderFrame& frame);
    // The loop of the thread drawing the band at `band`, one frame each round.
    void work(std::size_t band);
    // Has every band's thread end; they wait for no frame after.
    void stopWorkers();

    std::unique_ptr<SDL_PixelFormat, FormatDeleter> argb_;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface_;
    std::vector<Band> bands_;
    // Every band's thread arrives at `start_` when a frame is to be drawn (or it is to stop) and
    // at `done_` when its band is drawn; the renderer's own thread draws the first band.
    std::unique_ptr<std::barrier<>> start_;
    std::unique_ptr<std::barrier<>> done_;
    const RenderFrame* frame_ = nullptr;
    bool stopping_ = false;
    std::vector<std::jthread> workers_;
};

}  // namespace engine
