#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/scene/FieldCodec.h"

namespace VeskUtils::Visual {

// Scrolls a background to the left at a steady speed and jumps back by one tile, so that a
// background of repeating tiles seems endless.
class BackgroundRepeater final : public engine::Component {
public:
    static void describe(engine::Fields<BackgroundRepeater>& f) {
        f.field("scrollSpeed", &BackgroundRepeater::scrollSpeed)
            .field("tileSizeZ", &BackgroundRepeater::tileSizeZ);
    }

    float scrollSpeed = 1;
    // The width of one tile; must be positive.
    float tileSizeZ = 1;
    engine::Vector3 startPosition;

protected:
    void awake() override;
    void update() override;
};

}  // namespace VeskUtils::Visual
