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

}  // namespace

std::optional<Bitmap> takeSurfacePixels(SDL_Surface* surface) {
    Surface original(surface);
    if (!original) {
        return std::nullopt;
    }
    Surface rgba(SDL_ConvertSurfaceFormat(original.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) {
        return std::nullopt;
    }
    Bitmap image(rgba->w, rgba->h);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.pixels().data() + static_cast<std::size_t>(y) * rgba->w,
                    source + static_cast<std::size_t>(y) * rgba->pitch, rowBytes);
    }
    return image;
}

}  // namespace engine
