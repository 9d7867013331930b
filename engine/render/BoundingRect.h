#pragma once

#include <algorithm>
#include <array>

#include "engine/core/Rect.h"

namespace engine {

// The smallest rectangle holding the x and y of every corner.
template <class Point>
Rect boundingRect(const std::array<Point, 4>& corners) {
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Point& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
