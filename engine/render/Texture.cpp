/*
 * Holds a texture's pixels at natural size and, as long as it keeps its SVG text, sharper rasters
 * made from that text on demand. SVG text is checked, then rasterised, and kept only when both
 * succeed. Changing pixels drops the text and its rasters, so a vector texture is a plain one from
 * then on, and raises the version.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/render/ImageFile.h"
#include "engine/render/SvgCheck.h"
#include "engine/render/SvgRasterCache.h"

namespace engine {
namespace {

std::uint64_t nextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

constexpr int kLargestVectorScale = 8;

}  // namespace

Texture::Texture(std::string name, Bitmap pixels)
    : name_(std::move(name)), pixels_(std::move(pixels)), id_(nextTextureId()) {
    if (pixels_.empty()) {
        throw ArgumentError("A texture needs pixels.");
    }
}

std::unique_ptr<Texture> Texture::create(int width, int height, Color fill) {
    return std::make_unique<Texture>("", Bitmap(width, height, Color32::from(fill)));
}

std::unique_ptr<Texture> Texture::fromSvg(std::string name, std::string svg) {
    if (const auto problem = svgDocumentProblem(svg)) {
        throw FormatError("The SVG document '" + name + "' is damaged: " + *problem + ".");
    }
    auto natural = rasteriseSvgCached(svg);
    if (!natural) {
        throw FormatError("The SVG document '" + name + "' could not be read.");
    }
    auto texture = std::make_unique<Texture>(std::move(name), std::move(*natural));
    texture->svg_ = std::move(svg);
    return texture;
}

// Callers count rows from the bottom and the bitmap from the top: in a picture 10 high, y 0 is
// bitmap row 9.
Color Texture::getPixel(int x, int y) const {
    return pixels_.pixel(x, pixels_.height() - 1 - y).toColor();
}

void Texture::setPixel(int x, int y, Color color) {
    pixels_.setPixel(x, pixels_.height() - 1 - y, Color32::from(color));
    svg_.clear();
    rasters_.clear();
    ++version_;
}

void Texture::setPixels(Bitmap pixels) {
    if (pixels.empty()) {
        throw ArgumentError("A texture needs pixels.");
    }
    changePixels() = std::move(pixels);
}

// The version rises when the reference is handed out, not when it is written through, so call this
// again for each new picture.
Bitmap& Texture::changePixels() {
    svg_.clear();
    rasters_.clear();
    ++version_;
    return pixels_;
}

const Bitmap& Texture::rasterFor(float scale) const {
    // Written as a negation so that a NaN scale gets the natural pixels too.
    if (!isVector() || !(scale > 1)) {
        return pixels_;
    }
    int rasterScale = 1;
    // Doubles until it covers the scale: 3 gives 4, 20 stops at 8.
    while (rasterScale < kLargestVectorScale && static_cast<float>(rasterScale) < scale) {
        rasterScale *= 2;
    }
    auto found = rasters_.find(rasterScale);
    if (found == rasters_.end()) {
        auto raster = rasteriseSvgCached(svg_, width() * rasterScale, height() * rasterScale);
        if (!raster) {
            return pixels_;
        }
        // Map nodes stay put, so references returned earlier survive the adding of another size; a
        // pixel change ends them.
        found = rasters_.emplace(rasterScale, std::move(*raster)).first;
    }
    return found->second;
}

}  // namespace engine
