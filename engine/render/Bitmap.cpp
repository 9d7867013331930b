/*
 * Holds the pixels of an image either in its own vector or in a mapped file, and reaches them
 * through one span that points into whichever is in use. Constructors and assignments must keep
 * that span in step with the storage: a copy lands in a vector of its own, while a move carries
 * the buffer or mapping over and leaves the source empty at 0 x 0.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Errors.h"

namespace engine {
namespace {

std::uint8_t toByte(float channel) {
    // Clamping first makes values outside 0 to 1 saturate instead of wrapping; 0.5 gives 127.5,
    // which rounds to 128.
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
    // Both factors are widened before multiplying, so the product of a large image does not
    // overflow int.
    owned_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
    pixels_ = owned_;
}

Bitmap::Bitmap(int width, int height, MappedFile file, std::size_t offset)
    : width_(width), height_(height), mapped_(std::move(file)) {
    const std::span<std::byte> bytes = mapped_->bytes();
    // Negative sizes count as 0 here; cast directly, they would become huge unsigned numbers.
    const std::size_t count = static_cast<std::size_t>(std::max(width, 0)) *
                              static_cast<std::size_t>(std::max(height, 0));
    // The offset is compared before the subtraction, which is unsigned and would wrap for an
    // offset past the end. A 2 x 2 image needs exactly 16 bytes after the offset.
    if (count == 0 || offset > bytes.size() || bytes.size() - offset != count * sizeof(Color32)) {
        throw ArgumentOutOfRangeError("file", "The file does not hold the image's pixels.");
    }
    pixels_ = {reinterpret_cast<Color32*>(bytes.data() + offset), count};
}

// Copies through the view rather than from the other's vector, so a mapped image is copied as
// well. `pixels_` is declared after `owned_` and is therefore set once the vector is filled.
Bitmap::Bitmap(const Bitmap& other)
    : width_(other.width_),
      height_(other.height_),
      owned_(other.pixels_.begin(), other.pixels_.end()),
      pixels_(owned_) {}

// Builds the full copy first and then moves it in, so a failed allocation leaves this image
// unchanged.
Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this != &other) {
        *this = Bitmap(other);
    }
    return *this;
}

// The pixels stay where they are, in the vector's buffer or the mapping, so the view moves along.
Bitmap::Bitmap(Bitmap&& other) noexcept
    : width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      owned_(std::move(other.owned_)),
      mapped_(std::move(other.mapped_)),
      pixels_(std::exchange(other.pixels_, {})) {
    // A moved-from optional still counts as holding a value, so it is emptied explicitly.
    other.mapped_.reset();
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this != &other) {
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        owned_ = std::move(other.owned_);
        mapped_ = std::move(other.mapped_);
        other.mapped_.reset();
        pixels_ = std::exchange(other.pixels_, {});
    }
    return *this;
}

// Row by row: in an image 4 wide, pixel (1, 2) has index 2 * 4 + 1 = 9. When both coordinates are
// outside, the error names x.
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
