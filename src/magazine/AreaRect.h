#pragma once

#include "engine/core/Vector3.h"

namespace VeskUtils::Interface::VirtualRevista::Areas::Metadata {

// An area's rectangle in world units of the magazine scene: lower-left corner and size, the
// spread's centre line at x = 0. The position is what the authoring aid wrote; the reader keeps
// it unused.
struct AreaRect {
    AreaRect() = default;
    AreaRect(float x_, float y_, float width_, float height_, engine::Vector3 position_)
        : x(x_), y(y_), width(width_), height(height_), position(position_) {}

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    engine::Vector3 position;
};

}  // namespace VeskUtils::Interface::VirtualRevista::Areas::Metadata
