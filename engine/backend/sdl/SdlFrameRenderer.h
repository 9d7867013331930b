#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderFrame.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Draws frames with an SDL renderer onto its current target, keeping the textures it uploaded
// for as long as they are used.
class SdlFrameRenderer {
public:
    explicit SdlFrameRenderer(SDL_Renderer* renderer);
    ~SdlFrameRenderer();
    SdlFrameRenderer(const SdlFrameRenderer&) = delete;
    SdlFrameRenderer& operator=(const SdlFrameRenderer&) = delete;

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
        SDL_Texture* uploaded = nullptr;
        std::int64_t lastUsed = 0;
    };

    struct Upload {
        SDL_Texture* texture;
        int rasterWidth;
    };

    struct Rows {
        int top;
        int bottom;
    };
    void drawCommands(const std::vector<DrawCommand>& commands, int frameHeight, Rows rows);
    void drawCommand(const DrawCommand& command, int frameHeight);
    // The upload to draw a command with: a white pixel for a flat quad, none when the command's
    // texture is gone or cannot be uploaded.
    Upload textureFor(const DrawCommand& command);
    void forgetUnused();

    SDL_Renderer* renderer_;
    SDL_Texture* white_ = nullptr;
    std::map<Key, Entry> cache_;
    std::int64_t frame_ = 0;
};

}  // namespace engine
