/*
 * Packs small pictures into shared texture pages, so that quads showing different pictures can be
 * drawn from one texture. add tries the pages with the wanted filter, opens a new one if none has
 * room, and uploads the picture with a frame around it. remove counts a page's pictures down and
 * frees the page with its last one, so each successful add needs exactly one remove.
 */
#include "engine/backend/sdl/TextureAtlas.h"

#include <SDL.h>

#include <algorithm>
#include <span>

namespace engine {
namespace {

// Pages together stay within 32 MB; what does not fit is drawn from textures of its own.
constexpr std::size_t kMostPages = 8;

// The picture with a one-pixel frame repeating its edge pixels, built a row at a time: pictures
// go up on the frame that first draws them.
std::vector<Color32> framed(const Bitmap& pixels) {
    // Linear filtering at a picture's edge also reads the pixels next to it. The repeated edge
    // keeps neighbouring pictures from bleeding in. The picture needs at least one row and one
    // column.
    const auto w = static_cast<std::size_t>(pixels.width());
    const auto h = static_cast<std::size_t>(pixels.height());
    const std::span<const Color32> in = pixels.pixels();
    std::vector<Color32> out((w + 2) * (h + 2));
    for (std::size_t y = 0; y < h + 2; ++y) {
        // Clamping makes the first and last rows serve twice: a picture of 3 rows is read as rows
        // 0, 0, 1, 2, 2.
        const auto row = in.subspan((std::clamp(y, std::size_t{1}, h) - 1) * w, w);
        const auto framedRow = out.begin() + static_cast<std::ptrdiff_t>(y * (w + 2));
        *framedRow = row.front();
        std::copy(row.begin(), row.end(), framedRow + 1);
        *(framedRow + static_cast<std::ptrdiff_t>(w + 1)) = row.back();
    }
    return out;
}

}  // namespace

TextureAtlas::~TextureAtlas() {
    for (const Page& page : pages_) {
        SDL_DestroyTexture(page.texture);
    }
}

TextureAtlas::Page* TextureAtlas::newPage(bool nearest) {
    if (pages_.size() >= kMostPages) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (!texture) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // SDL sets filtering for a whole texture, so pictures with different filters cannot share a
    // page.
    SDL_SetTextureScaleMode(texture, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    pages_.push_back({texture, nearest, ShelfPacker(kPageSize, kPageSize), 0});
    return &pages_.back();
}

std::optional<TextureAtlas::Place> TextureAtlas::add(const Bitmap& pixels, bool nearest) {
    const int w = pixels.width() + 2;
    const int h = pixels.height() + 2;
    if (pixels.width() > kLargest || pixels.height() > kLargest) {
        return std::nullopt;
    }
    std::optional<ShelfPacker::Spot> spot;
    Page* page = nullptr;
    for (Page& p : pages_) {
        // The filter is tested first, so a page of the other kind is never asked to give up a
        // place.
        if (p.nearest == nearest && (spot = p.packer.place(w, h))) {
            page = &p;
            break;
        }
    }
    if (!page && (page = newPage(nearest))) {
        spot = page->packer.place(w, h);
    }
    if (!page || !spot) {
        return std::nullopt;
    }
    const std::vector<Color32> frame = framed(pixels);
    const SDL_Rect rect{spot->x, spot->y, w, h};
    if (SDL_UpdateTexture(page->texture, &rect, frame.data(), w * 4) != 0) {
        return std::nullopt;
    }
    ++page->pictures;
    // The place points past the frame: a 10 x 10 picture put at (0, 0) takes up 12 x 12 pixels and
    // is reported at (1, 1).
    return Place{page->texture, spot->x + 1, spot->y + 1};
}

void TextureAtlas::remove(const Place& place) {
    const auto it = std::find_if(pages_.begin(), pages_.end(),
                                 [&](const Page& p) { return p.texture == place.page; });
    // The space of a single removed picture is not reused, because the packer never takes places
    // back; it returns only with the whole page.
    if (it != pages_.end() && --it->pictures == 0) {
        SDL_DestroyTexture(it->texture);
        pages_.erase(it);
    }
}

}  // namespace engine
