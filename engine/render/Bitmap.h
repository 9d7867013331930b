#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/platform/MappedFile.h"

namespace engine {

// One pixel of eight bits per channel.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Color32&) const = default;
    static Color32 from(Color color);
    Color toColor() const;
};

// An image in memory: rows from the top, pixels from the left, as image files store them.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {});
    // The pixels are the bytes of `file` from `offset` to its end, which hold exactly width x
    // height of them: a picture read this way is not copied until it is changed.
    Bitmap(int width, int height, MappedFile file, std::size_t offset);
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;
    ~Bitmap() = default;

    int width() const noexcept { return width_; }
    int height() const noexcept { return height_; }
    bool empty() const noexcept { return pixels_.empty(); }

    Color32 pixel(int x, int y) const { return pixels_[index(x, y)]; }
    void setPixel(int x, int y, Color32 value) { pixels_[index(x, y)] = value; }
    std::span<Color32> pixels() noexcept { return pixels_; }
    std::span<const Color32> pixels() const noexcept { return pixels_; }

private:
    std::size_t index(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    // Where the pixels are: in `owned_` or in `mapped_`.
    std::vector<Color32> owned_;
    std::optional<MappedFile> mapped_;
    std::span<Color32> pixels_;
};

}  // namespace engine
