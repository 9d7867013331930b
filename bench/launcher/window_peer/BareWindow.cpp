// The peer of vesk's first frame in a window: a bare SDL program that opens a window of vesk's
// size and renderer as engine/backend/sdl/Window does (a target-texture canvas copied to a
// window presented with vsync), presents one frame of the start-up scene's background colour and
// prints the clock as vesk --trace-scenes does, so that one reader times both.

#include <SDL.h>
#include <time.h>

#include <cstdio>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

int fail(const char* what) {
    std::fprintf(stderr, "bare window: %s: %s\n", what, SDL_GetError());
    return 1;
}

double monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

int main() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return fail("no display");
    }
    SDL_Window* window =
        SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                         kHeight, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer =
        window
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE)
            : nullptr;
    if (!renderer) {
        return fail("no window");
    }
    SDL_Texture* canvas = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
    SDL_PumpEvents();
    SDL_SetRenderTarget(renderer, canvas);
    SDL_SetRenderDrawColor(renderer, 0xff, 0xee, 0xcb, 0xff);
    SDL_RenderClear(renderer);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderCopy(renderer, canvas, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    std::printf("vesk: scene \"bare window\" drawn at clock %.6f s\n", monotonicSeconds());
    std::fflush(stdout);
    SDL_DestroyTexture(canvas);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
