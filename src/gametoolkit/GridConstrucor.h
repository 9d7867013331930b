#pragma once

#include "engine/core/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Template.h"

namespace VeskUtils::GameUtil {

// Lays out a rows x cols block of copies of a cell template, spaced by the template's box
// collider, then gives way to a GridRep of that block: a board made in one line of a scene file.
class GridConstrucor final : public engine::Component {
public:
    static void describe(engine::Fields<GridConstrucor>& f) {
        f.field("rows", &GridConstrucor::rows)
            .field("cols", &GridConstrucor::cols)
            .field("CellTemplate", &GridConstrucor::CellTemplate);
    }

    int rows = 0;
    int cols = 0;
    engine::Template CellTemplate;
    // Taken from the template's box collider when the block is built.
    float cellWidth = 0;
    float cellHeigth = 0;

protected:
    void update() override;

private:
    void build();
    bool built = false;
};

}  // namespace VeskUtils::GameUtil
