#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

// One decoded picture, RGBA with rows from the top, and when it is shown.
struct VideoFrame {
    Bitmap picture;
    double time = 0;  // seconds from the start of the video
};

}  // namespace engine
