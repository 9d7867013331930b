#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace vesk::test {

// Vehicle halves: the picture of the coloured half that completes the white half waiting on the
// left, where the child's finger goes.
engine::SceneObject* pickHalf(engine::Scene& scene);

}  // namespace vesk::test
