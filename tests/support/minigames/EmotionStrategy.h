#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace vesk::test {

// Emotions: a face, still on its side, whose look fits the picture in the middle (what a child
// feels a birthday, a broken toy, a storm, a puppy or bedtime to be).
engine::SceneObject* pickFace(engine::Scene& scene);

}  // namespace vesk::test
