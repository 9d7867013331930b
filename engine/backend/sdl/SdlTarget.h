#pragma once

#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/RenderFrame.h"

namespace engine {

// A render target of the SDL backend whose last drawn frame can be read back as an image.
class SdlTarget : public RenderTarget {
public:
    // From now on, keeps each frame drawn so that capture() can read it back; a target that
    // always keeps them has nothing to do.
    virtual void keepFrames() {}
    // The last frame kept, as it appears on the target.
    virtual Bitmap capture() = 0;
};

}  // namespace engine
