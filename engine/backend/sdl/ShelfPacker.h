#pragma once

#include <optional>

namespace engine {

// Finds places for rectangles in an area of fixed size, row by row: each row is as high as the
// first rectangle put in it. Places are never moved or handed out again.
class ShelfPacker {
public:
    struct Spot {
        int x;
        int y;
    };

    ShelfPacker(int width, int height) : width_(width), height_(height) {}

    // The top-left corner of a free place `width` x `height`; none when there is no room left.
    std::optional<Spot> place(int width, int height);

private:
    int width_;
    int height_;
    int rowTop_ = 0;
    int rowHeight_ = 0;
    int rowEnd_ = 0;
};

}  // namespace engine
