/*
 * Moves images between memory, files and bitmaps through SDL surfaces: encoded bytes are wrapped
 * in a read-only stream, decoded by SDL_image and handed to takeSurfacePixels.
 */
#include "engine/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "engine/core/Console.h"
#include "engine/render/SurfaceBitmap.h"

namespace engine {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The stream refers to the caller's bytes without copying them, so they must outlive it.
SDL_RWops* readFrom(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

std::optional<Bitmap> decodeImage(std::string_view bytes) {
    // The 1 makes SDL_image close the stream itself, even when decoding fails.
    return takeSurfacePixels(IMG_Load_RW(readFrom(bytes), 1));
}

std::optional<Bitmap> rasteriseSvg(std::string_view svg, int width, int height) {
    // Unlike the other loaders, this one leaves its source open.
    SDL_RWops* source = readFrom(svg);
    auto pixels = takeSurfacePixels(IMG_LoadSizedSVG_RW(source, width, height));
    SDL_RWclose(source);
    return pixels;
}

bool savePng(const Bitmap& image, const std::filesystem::path& file) {
    // The surface borrows the bitmap's pixels, so freeing it leaves them alone. SDL asks for a
    // non-const pointer, though saving only reads.
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(image.pixels().data()),
                                                       image.width(), image.height(), 32,
                                                       image.width() * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        Console::error("Could not write the image " + file.string() + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
