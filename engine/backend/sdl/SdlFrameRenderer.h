#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/backend/sdl/TextureAtlas.h"
#include "engine/core/Ref.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderFrame.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class QuadBatch;

// Draws frames with an SDL renderer onto its current target, keeping the textures it uploaded
// for as long as they are used.
class SdlFrameRenderer {
public:
    // How quads reach the renderer: one call each, or, from small pictures shared in an atlas,
    // one call for each run of quads in drawing order whose pictures share a page. One call each
    // suits the software renderer, which draws a quad turned by RenderCopyEx exactly and
    // triangles not quite.
    enum class Quads { OneByOne, Batched };

    explicit SdlFrameRenderer(SDL_Renderer* renderer, Quads quads = Quads::OneByOne);
    ~SdlFrameRenderer();
    SdlFrameRenderer(const SdlFrameRenderer&) = delete;
    SdlFrameRenderer& operator=(const SdlFrameRenderer&) = delete;

    // `handOff` is called where the quads drawn so far may go on to be drawn while the rest of
    // the frame is gathered: once, after the first quarter of a frame of 512 quads or more.
    void setHandOff(std::function<void()> handOff) { handOff_ = std::move(handOff); }

    void draw(const RenderFrame& frame);
    // Draws the rows from `top` (counted from the picture's top) up to `bottom` as the whole frame
    // would, onto a target that holds only those rows.
    void draw(const RenderFrame& frame, int top, int bottom);
    // Rasterises the vector textures the frame draws at the sizes it draws them, so that bands
    // can then be drawn on several threads.
    static void prepare(const RenderFrame& frame);
    // The pixels of the renderer's current target.
    Bitmap read(int width, int height) const;
    std::size_t cachedTextures() const noexcept { return cache_.size(); }

private:
    // Texture id, raster width, effect step.
    using Key = std::tuple<std::uint64_t, int, int>;
    struct Entry {
        Ref<Texture> texture;
        std::uint64_t version = 0;
        // A texture of its own, or a place in the atlas.
        SDL_Texture* uploaded = nullptr;
        std::optional<TextureAtlas::Place> place;
        // Pictures that change after their first upload get textures of their own.
        bool changes = false;
        // Every pixel of the upload is fully opaque.
        bool opaque = false;
        std::int64_t lastUsed = 0;
    };

    struct Upload {
        SDL_Texture* texture;
        int rasterWidth;
        std::optional<TextureAtlas::Place> place = std::nullopt;
        bool opaque = false;
    };

    struct Rows {
        int top;
        int bottom;
    };
    void drawCommands(const std::vector<DrawCommand>& commands, int frameHeight, Rows rows);
    void drawCommand(const DrawCommand& command, int frameHeight);
    static int handOffPoint(const RenderFrame& frame);
    void drawQuad(const DrawCommand& command, const Upload& upload, int frameHeight);
    // The upload to draw a command with: a white pixel for a flat quad, none when the command's
    // texture is gone or cannot be uploaded.
    Upload textureFor(const DrawCommand& command);
    Upload reupload(Entry& entry, const Bitmap& pixels, FilterMode filter);
    Upload upload(Entry& entry, const Bitmap& pixels, FilterMode filter);
    void release(Entry& entry);
    void forgetUnused();
    // Fills `rect` of the band with the draw colour.
    void fill(const SDL_Rect& rect, const SDL_Rect& band);

    SDL_Renderer* renderer_;
    std::unique_ptr<TextureAtlas> atlas_;
    std::unique_ptr<QuadBatch> batch_;
    SDL_Texture* white_ = nullptr;
    std::map<Key, Entry> cache_;
    std::int64_t frame_ = 0;
    std::function<void()> handOff_;
    int quadsDrawn_ = 0;
    int handOffAt_ = 0;
};

}  // namespace engine
