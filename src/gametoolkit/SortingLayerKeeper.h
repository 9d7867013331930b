#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/scene/FieldCodec.h"

namespace VeskUtils::Visual {

// Keeps a renderer of type R of its object on the sorting layer named in `sortingLayer`, for
// renderers whose layer the editor does not show.
template <class R>
class SortingLayerKeeper : public engine::Component {
public:
    std::string sortingLayer;

protected:
    void update() override {
        R* renderer = getComponent<R>();
        if (renderer && !sortingLayer.empty() && renderer->sortingLayerName() != sortingLayer) {
            renderer->setSortingLayerName(sortingLayer);
        }
    }
};

}  // namespace VeskUtils::Visual
