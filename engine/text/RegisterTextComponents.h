#pragma once

namespace engine {

// Makes the text component known to scene files as "TextMesh".
void registerTextComponents();

}  // namespace engine
