#pragma once

#include "engine/scene/Template.h"

namespace engine {

class SceneObject;

// Copies a template, or a live object with its children, under parent (a root of the active
// scene when null). The copy is named after the original with "(Clone)"; references from inside
// the copied tree to inside it point into the copy, others stay. Components wake once the whole
// copy exists.
SceneObject& instantiate(const Template& original, SceneObject* parent = nullptr);
SceneObject& instantiate(const SceneObject& original, SceneObject* parent = nullptr);

}  // namespace engine
