#pragma once

#include <optional>

#include "engine/render/Bitmap.h"

struct SDL_Surface;

namespace engine {

// The pixels of an SDL surface in any format; frees the surface. Nothing for a null or empty one.
// For the folders that reach SDL (text rendering, image files).
std::optional<Bitmap> takeSurfacePixels(SDL_Surface* surface);

}  // namespace engine
