#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Errors.h"

namespace engine {
namespace {

std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Color32 Color32::from(Color c) {
    return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

Color Color32::toColor() const {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
}

Bitmap::Bitmap(int width, int height, Color32 fill) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) {
        throw ArgumentOutOfRangeError(width <= 0 ? "width" : "height",
                                      "An image needs at least one pixel in each direction.");
    }
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

std::size_t Bitmap::index(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw ArgumentOutOfRangeError(
            x < 0 || x >= width_ ? "x" : "y",
            "Pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") lies outside the image.");
    }
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
}

}  // namespace engine
