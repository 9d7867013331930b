#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One decoded picture: RGBA, 8 bits a channel, rows from the top, and when it is shown.
struct VideoFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    double time = 0;  // seconds from the start of the video
};

}  // namespace engine
