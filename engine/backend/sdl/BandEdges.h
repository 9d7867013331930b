#pragma once

#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

// Where to cut a frame into `bands` bands of rows (from the top) so that the busiest band has as
// little to draw as can be. A band draws the whole of each quad that reaches it, since SDL
// stretches and turns a quad whole before cutting it, so each quad counts its full area in every
// band it reaches, a turned one more; each row adds a little for its clear. Gives bands + 1 edges
// from 0 to the frame's height, none closer than a few rows; with too few rows, equal bands.
std::vector<int> bandEdges(const RenderFrame& frame, int bands);

}  // namespace engine
