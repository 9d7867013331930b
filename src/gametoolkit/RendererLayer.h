#pragma once

#include "engine/render/Renderer.h"
#include "src/gametoolkit/SortingLayerKeeper.h"

namespace VeskUtils::Visual {

// Keeps the object's renderer (particles, text, sprite) on a chosen sorting layer.
class RendererLayer final : public SortingLayerKeeper<engine::Renderer> {
public:
    static void describe(engine::Fields<RendererLayer>& f) {
        f.field("sortingLayer", &RendererLayer::sortingLayer);
    }
};

}  // namespace VeskUtils::Visual
