#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace engine {

// Decodes a PNG (or any format SDL_image reads) from memory; nothing when it cannot.
std::optional<Bitmap> decodeImage(std::string_view bytes);
// Rasterises SVG text at a size in pixels; 0 for both takes the size the document declares.
std::optional<Bitmap> rasteriseSvg(std::string_view svg, int width = 0, int height = 0);
// Writes a PNG file; false (with a console error) when it cannot.
bool savePng(const Bitmap& image, const std::filesystem::path& file);

}  // namespace engine
