#pragma once

#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/RenderFrame.h"

namespace engine {

// A render target of the SDL backend whose last drawn frame can be read back as an image.
class SdlTarget : public RenderTarget {
public:
    // The last frame drawn, as it appears on the target.
    virtual Bitmap capture() = 0;
};

}  // namespace engine
