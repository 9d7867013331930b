#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/backend/sdl/ShelfPacker.h"
#include "engine/render/Bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Pages of one texture each holding many small pictures side by side, so that quads drawing from
// any picture of a page can go to the renderer in one call. Each picture is framed by a pixel
// repeating its edge: filtering at its edges reads what it would from a texture of its own.
class TextureAtlas {
public:
    static constexpr int kPageSize = 1024;
    // Larger pictures, in either direction, get textures of their own.
    static constexpr int kLargest = 256;

    // Where a picture went: its page and its top-left pixel there.
    struct Place {
        SDL_Texture* page = nullptr;
        int x = 0;
        int y = 0;
    };

    explicit TextureAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Uploads a picture onto a page filtered to the nearest pixel or not; none when the picture
    // is too large, or no page has room and no other can be made.
    std::optional<Place> add(const Bitmap& pixels, bool nearest);
    // The picture at `place` is drawn no more; a page left without pictures is released.
    void remove(const Place& place);
    std::size_t pages() const noexcept { return pages_.size(); }

private:
    struct Page {
        SDL_Texture* texture;
        bool nearest;
        ShelfPacker packer;
        int pictures;
    };

    Page* newPage(bool nearest);

    SDL_Renderer* renderer_;
    std::vector<Page> pages_;
};

}  // namespace engine
