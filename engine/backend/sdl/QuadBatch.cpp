/*
 * Merges consecutive quads sharing a texture into one indexed triangle list; the caller must flush
 * after the last quad.
 */
#include "engine/backend/sdl/QuadBatch.h"

namespace engine {

void QuadBatch::add(SDL_Texture* texture, const std::array<SDL_Vertex, 4>& corners) {
    if (texture != texture_) {
        flush();
        texture_ = texture;
    }
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    // Two triangles share the diagonal from corner 0 to 2: a second quad, first = 4, adds 4, 5, 6,
    // 4, 6, 7.
    for (int k : {0, 1, 2, 0, 2, 3}) {
        indices_.push_back(first + k);
    }
}

void QuadBatch::flush() {
    if (!vertices_.empty()) {
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(),
                           static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
