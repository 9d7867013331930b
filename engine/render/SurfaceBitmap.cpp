#include "engine/render/SurfaceBitmap.h"

#include <SDL.h>

#include <cstring>
#include <memory>

namespace engine {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::optional<Bitmap> copyRows(const SDL_Surface& rgba) {
    if (rgba.w <= 0 || rgba.h <= 0) {
        return std::nullopt;
    }
    Bitmap image(rgba.w, rgba.h);
    const auto* source = static_cast<const std::uint8_t*>(rgba.pixels);
    const auto rowBytes = static_cast<std::size_t>(rgba.w) * 4;
    for (int y = 0; y < rgba.h; ++y) {
        std::memcpy(image.pixels().data() + static_cast<std::size_t>(y) * rgba.w,
                    source + static_cast<std::size_t>(y) * rgba.pitch, rowBytes);
    }
    return image;
}

// Rasterised SVG documents and most PNG files come in RGBA already.
bool isPlainRgba(SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_HasColorKey(&surface) &&
           !SDL_MUSTLOCK(&surface);
}

}  // namespace

std::optional<Bitmap> takeSurfacePixels(SDL_Surface* surface) {
    Surface original(surface);
    if (!original) {
        return std::nullopt;
    }
    // Copied straight out, without a converted copy: that would be a third picture at once, 8 MB
    // more for a full-screen one.
    if (isPlainRgba(*original)) {
        return copyRows(*original);
    }
    Surface rgba(SDL_ConvertSurfaceFormat(original.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        return std::nullopt;
    }
    return copyRows(*rgba);
}

}  // namespace engine
