#include "engine/backend/sdl/ShelfPacker.h"

namespace engine {

std::optional<ShelfPacker::Spot> ShelfPacker::place(int width, int height) {
    if (width <= 0 || height <= 0 || width > width_) {
        return std::nullopt;
    }
    int top = rowTop_;
    int rowHeight = rowHeight_;
    int x = rowEnd_;
    if (x + width > width_ || height > rowHeight) {
        // A new row under this one, unless this one is still empty.
        if (x > 0) {
            top += rowHeight;
            x = 0;
        }
        rowHeight = height;
    }
    if (top + rowHeight > height_) {
        return std::nullopt;
    }
    rowTop_ = top;
    rowHeight_ = rowHeight;
    rowEnd_ = x + width;
    return Spot{x, top};
}

}  // namespace engine
