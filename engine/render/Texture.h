#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/render/Bitmap.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

// Pixels to draw sprites from: read from a PNG file, rasterised from an SVG file, or made in code.
// Pixel coordinates start at the lower-left corner. A vector texture has a natural size (what the
// file declares) and is rasterised again, sharper, when it is drawn larger.
class Texture final : public Object {
public:
    Texture(std::string name, Bitmap pixels);
    // A texture of the given size filled with one colour (clear by default).
    static std::unique_ptr<Texture> create(int width, int height, Color fill = Color::clear());
    // A texture from SVG text; its natural size is the one the document declares. Fails
    // (FormatError) when the text is no whole, well-formed SVG document.
    static std::unique_ptr<Texture> fromSvg(std::string name, std::string svg);

    const std::string& name() const noexcept { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int width() const noexcept { return pixels_.width(); }
    int height() const noexcept { return pixels_.height(); }

    // Changes pixels; y counts from the bottom row.
    Color getPixel(int x, int y) const;
    void setPixel(int x, int y, Color color);
    void setPixels(Bitmap pixels);
    // The pixels to change in place, so that a stream of pictures (a video) fills the same
    // pixels again instead of making new ones; counts as a change. They must not be left empty.
    Bitmap& changePixels();

    FilterMode filterMode() const noexcept { return filter_; }
    void setFilterMode(FilterMode mode) noexcept { filter_ = mode; }

    // Unique for the life of the process; with version(), what a backend caches uploads by.
    std::uint64_t id() const noexcept { return id_; }
    std::uint64_t version() const noexcept { return version_; }

    bool isVector() const noexcept { return !svg_.empty(); }
    // The pixels at natural size.
    const Bitmap& bitmap() const noexcept { return pixels_; }
    // The pixels for drawing at `scale` times the natural size: a vector texture is rasterised at
    // the next power of two of the scale (up to 8), any other texture gives its own pixels. A
    // source rectangle in natural pixels maps onto the result by the ratio of the widths.
    const Bitmap& rasterFor(float scale) const;

private:
    std::string name_;
    Bitmap pixels_;
    std::string svg_;
    mutable std::map<int, Bitmap> rasters_;
    FilterMode filter_ = FilterMode::Bilinear;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
