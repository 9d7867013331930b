#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "src/common/MultiDimensionalArray.h"

namespace VeskUtils::GameUtil {

// A row of scene objects; a list of them is a jagged table of objects in a scene file.
class MultiDimensionalSceneObjectArray final
    : public Common::MultiDimensionalArray<engine::Ref<engine::SceneObject>> {
public:
    using MultiDimensionalArray::MultiDimensionalArray;
};

}  // namespace VeskUtils::GameUtil
