#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace vesk::test {

// Worker and tools: the card whose tools are the worker's (the worker's clothes and the group of
// tools on a card carry the same occupation).
engine::SceneObject* pickTools(engine::Scene& scene);

}  // namespace vesk::test
