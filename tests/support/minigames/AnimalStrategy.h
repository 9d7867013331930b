#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace vesk::test {

// Animal shadows: the animal on the right whose shadow blinks (is off its plain look now).
engine::SceneObject* pickAnimal(engine::Scene& scene);
// The shadow that blinks now; null between two blinks or while none is asked.
engine::SceneObject* blinkingShadow(engine::Scene& scene);

}  // namespace vesk::test
