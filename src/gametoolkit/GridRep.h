/*
 * Fixes the generic board to scene objects as cells; lookups, reading from the scene and random
 * draws all come from the base.
 */
#pragma once

#include "engine/core/SceneObject.h"
#include "src/gametoolkit/GridRepGenereic.h"
#include "src/gametoolkit/MultiDimensionalSceneObjectArray.h"

namespace VeskUtils::GameUtil {

// A board of plain scene objects.
class GridRep final
    : public GridRepGenereic<engine::SceneObject, MultiDimensionalSceneObjectArray> {
public:
    static void describe(engine::Fields<GridRep>& f) { f.inherit<GridRepGenereic>(); }
};

}  // namespace VeskUtils::GameUtil
