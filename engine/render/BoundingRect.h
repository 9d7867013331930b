#pragma once

#include <algorithm>

#include "engine/core/Rect.h"

namespace engine {

// The smallest rectangle holding the x and y of every point; an empty one at (0, 0) for none.
template <class Points>
Rect boundingRect(const Points& points) {
    auto it = std::begin(points);
    if (it == std::end(points)) {
        return {};
    }
    float minX = it->x, maxX = it->x, minY = it->y, maxY = it->y;
    for (; it != std::end(points); ++it) {
        minX = std::min(minX, it->x);
        maxX = std::max(maxX, it->x);
        minY = std::min(minY, it->y);
        maxY = std::max(maxY, it->y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
