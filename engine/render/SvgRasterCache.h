#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace engine {

// Rasterises SVG text as rasteriseSvg does, keeping all but the smallest results in the data
// folder's "RasterCache" so that the next run reads them instead of drawing them again (a
// full-screen picture takes some 100 ms to draw, a few to read). An entry holds the SVG text it
// was drawn from and is used only for exactly that text and size; a damaged or unreadable entry is
// drawn again and replaced. Failing to store one costs nothing but the next run's time.
std::optional<Bitmap> rasteriseSvgCached(std::string_view svg, int width = 0, int height = 0);

}  // namespace engine
