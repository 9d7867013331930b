#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/backend/sdl/SdlFrameRenderer.h"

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

TEST(SdlFrameRenderer, HandsOnTheFirstQuarterOfALargeFrameEarly) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        SdlFrameRenderer frames(renderer);
        std::vector<long> drawnAtHandOff;
        frames.setHandOff([&] {
            SDL_RenderFlush(renderer);
            drawnAtHandOff.push_back(whitePixels(frames.read(kSide, kSide)));
        });
        const struct {
            int quads;
            std::vector<long> drawnAtHandOff;
        } cases[] = {{2000, {500}}, {600, {150}}, {511, {}}, {2000, {500}}};
        for (const auto& c : cases) {
            drawnAtHandOff.clear();
            frames.draw(dots(c.quads));
            EXPECT_EQ(drawnAtHandOff, c.drawnAtHandOff) << c.quads << " quads";
            EXPECT_EQ(whitePixels(frames.read(kSide, kSide)), c.quads);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace engine
