/*
 * Draws hand-made frames through SDL's software renderer into a surface in memory, so no window is
 * needed, and counts pixels of a known colour. The first test uses the count to tell how much of a
 * frame is drawn when the hand-off callback runs. The second draws one texture again and again
 * while its pixels and size change. In both, the screen is declared before the frame renderer and
 * so outlives it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/backend/sdl/SdlFrameRenderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kSide = 64;

// White one-pixel flat quads, each on a pixel of its own, over a black 64 x 64 frame.
RenderFrame dots(int count) {
    RenderFrame frame;
    frame.width = kSide;
    frame.height = kSide;
    CameraPass& pass = frame.passes.emplace_back();
    pass.viewport = {0, 0, kSide, kSide};
    // Quads fill the frame row by row: quad 130 goes to x = 130 % 64 = 2, y = 130 / 64 = 2. The
    // count of white pixels therefore equals the number of quads drawn, as long as count is at
    // most 64 x 64 = 4096.
    for (int i = 0; i < count; ++i) {
        const auto x = static_cast<float>(i % kSide);
        const auto y = static_cast<float>(i / kSide);
        DrawCommand& c = pass.commands.emplace_back();
        c.color = Color{1, 1, 1, 1};
        c.corners = {Vector2{x, y}, Vector2{x + 1, y}, Vector2{x + 1, y + 1}, Vector2{x, y + 1}};
    }
    return frame;
}

long whitePixels(const Bitmap& picture) {
    return std::count(picture.pixels().begin(), picture.pixels().end(),
                      Color32{255, 255, 255, 255});
}

// A 64 x 64 picture in memory drawn by SDL's software renderer.
struct SoftwareScreen {
    // The surface is made first because the renderer draws into it. If either fails, renderer is
    // null, which the tests check before using it.
    SoftwareScreen()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {}
    // The renderer goes before the surface it draws into.
    ~SoftwareScreen() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // A copy would destroy the same renderer and surface a second time.
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;

    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

TEST(SdlFrameRenderer, HandsOnTheFirstQuarterOfALargeFrameEarly) {
    const SoftwareScreen screen;
    ASSERT_NE(screen.renderer, nullptr);
    SDL_Renderer* renderer = screen.renderer;
    SdlFrameRenderer frames(renderer);
    std::vector<long> drawnAtHandOff;
    frames.setHandOff([&] {
        // SDL may hold back queued drawing, so it is flushed before the pixels are counted.
        SDL_RenderFlush(renderer);
        drawnAtHandOff.push_back(whitePixels(frames.read(kSide, kSide)));
    });
    // A frame of 2000 quads is handed on once, after 500, and one of 600 after 150, while 511
    // quads bring no early hand-off. The last case repeats the first to show that a small frame in
    // between changes nothing.
    const struct {
        int quads;
        std::vector<long> drawnAtHandOff;
    } cases[] = {{2000, {500}}, {600, {150}}, {511, {}}, {2000, {500}}};
    for (const auto& c : cases) {
        drawnAtHandOff.clear();
        frames.draw(dots(c.quads));
        EXPECT_EQ(drawnAtHandOff, c.drawnAtHandOff) << c.quads << " quads";
        // The count also shows that each frame starts out black: 600 quads after 2000 would
        // otherwise leave 2000 white pixels.
        EXPECT_EQ(whitePixels(frames.read(kSide, kSide)), c.quads);
    }
}

// A picture that changes between frames, as a video's does, shows its newest pixels each time,
// at the same size or a new one.
TEST(SdlFrameRenderer, DrawsAChangingPictureAsItIsNow) {
    const SoftwareScreen screen;
    ASSERT_NE(screen.renderer, nullptr);
    SDL_Renderer* renderer = screen.renderer;
    SdlFrameRenderer frames(renderer);
    Texture picture("video", Bitmap(8, 8, {255, 0, 0, 255}));
    picture.setFilterMode(FilterMode::Point);
    // Reads the texture's size on each call, so the source rectangle still covers the whole
    // picture after it has grown. The empty dots frame supplies the pass and viewport.
    const auto frameOf = [&picture] {
        RenderFrame frame = dots(0);
        DrawCommand& c = frame.passes.front().commands.emplace_back();
        c.texture = &picture;
        c.textured = true;
        c.source = {0, 0, static_cast<float>(picture.width()),
                    static_cast<float>(picture.height())};
        c.color = Color{1, 1, 1, 1};
        const auto side = static_cast<float>(kSide);
        c.corners = {Vector2{0, 0}, Vector2{side, 0}, Vector2{side, side}, Vector2{0, side}};
        return frame;
    };
    const struct {
        int side;
        Color32 fill;
    } pictures[] = {{8, {255, 0, 0, 255}},
                    {8, {0, 255, 0, 255}},
                    {16, {0, 0, 255, 255}},
                    {16, {10, 20, 30, 255}}};
    for (const auto& p : pictures) {
        // The same size is refilled in place and a new size replaces the bitmap, so both ways of
        // changing a texture are drawn. The texture object stays the same, so a renderer that kept
        // its first copy would show an old colour.
        if (picture.width() == p.side) {
            std::fill(picture.changePixels().pixels().begin(),
                      picture.changePixels().pixels().end(), p.fill);
        } else {
            picture.setPixels(Bitmap(p.side, p.side, p.fill));
        }
        frames.draw(frameOf());
        const Bitmap drawn = frames.read(kSide, kSide);
        EXPECT_EQ(std::count(drawn.pixels().begin(), drawn.pixels().end(), p.fill), kSide * kSide)
            << p.side << " px";
    }
}

}  // namespace
}  // namespace engine
