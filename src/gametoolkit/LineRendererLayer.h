#pragma once

#include "engine/render/LineRenderer.h"
#include "src/gametoolkit/SortingLayerKeeper.h"

namespace VeskUtils::Visual {

// Keeps the object's line renderer on a chosen sorting layer.
class LineRendererLayer final : public SortingLayerKeeper<engine::LineRenderer> {
public:
    static void describe(engine::Fields<LineRendererLayer>& f) {
        f.field("sortingLayer", &LineRendererLayer::sortingLayer);
    }
};

}  // namespace VeskUtils::Visual
