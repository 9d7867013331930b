#pragma once

#include <SDL.h>

#include <array>
#include <vector>

namespace engine {

// Quads drawn from one texture, gathered in drawing order and handed to the renderer in one call.
class QuadBatch {
public:
    explicit QuadBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Adds a quad, its corners in order around it; the quads gathered from another texture are
    // handed on first.
    void add(SDL_Texture* texture, const std::array<SDL_Vertex, 4>& corners);
    void flush();

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
