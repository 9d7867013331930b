#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Shader.h"

namespace engine {

// The pixels of `source` as a shader with this effect draws them at `amount` (0 to 1), before the
// draw colour tints them. Backends without programmable shaders draw from such a copy.
Bitmap applyEffect(const Bitmap& source, ShaderEffect effect, float amount);

}  // namespace engine
