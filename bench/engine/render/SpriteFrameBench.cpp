#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/backend/sdl/Window.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

constexpr int kSprites = 2000;

// Steps `driver` for every iteration; "ofGoal" is `goal` over the wall time a frame took: 1 or
// more meets it.
void measureFrames(benchmark::State& state, HeadlessDriver& driver,
                   std::chrono::duration<double> goal) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        driver.step();
    }
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    state.counters["ofGoal"] =
        goal.count() * static_cast<double>(state.iterations()) / taken.count();
}

// 2,000 sample sprites (three SVG pictures, half a unit to a unit wide, some turned) over a
// 1280 x 720 screen, on five layers with mixed orders, the same every run.
void buildScene() {
    const char* source = std::getenv("VESK_SOURCE_DIR");
    Paths::setContent(std::filesystem::path(source ? source : ".") / "content");
    SceneObject& camera = SceneObject::create("Main Camera");
    camera.setTag(Camera::kMainCameraTag);
    camera.transform().setPosition({0, 0, -10});
    camera.addComponent<Camera>();
    const char* pictures[] = {"Sprites/Samples/square", "Sprites/Samples/circle",
                              "Sprites/Samples/star"};
    const char* layers[] = {"Default", "background", "middleground", "foreground", "foreground9"};
    std::mt19937 random(2000);
    std::uniform_real_distribution<float> x(-8.9f, 8.9f), y(-5, 5), scale(0.25f, 0.5f), turn(0, 90);
    for (int i = 0; i < kSprites; ++i) {
        SceneObject& o = SceneObject::create("Sprite");
        o.transform().setPosition({x(random), y(random), 0});
        const float s = scale(random);
        o.transform().setLocalScale({s, s, 1});
        if (i % 4 == 0) {
            o.transform().setLocalEulerAngles({0, 0, turn(random)});
        }
        auto& r = o.addComponent<SpriteRenderer>();
        r.setSprite(RenderAssets::instance().loadSprite(pictures[i % 3]));
        r.setSortingLayerName(layers[i % 5]);
        r.setSortingOrder(static_cast<int>(random() % 10));
    }
}

void OffscreenFrameOf2000Sprites(benchmark::State& state) {
    const int savedWidth = Screen::width();
    const int savedHeight = Screen::height();
    HeadlessDriver driver;
    OffscreenRenderer::attach(driver.runtime(), 1280, 720);
    buildScene();
    driver.step();  // uploads the textures once
    measureFrames(state, driver, std::chrono::milliseconds(16));
    Screen::setSize(savedWidth, savedHeight);
}
BENCHMARK(OffscreenFrameOf2000Sprites)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same frame in the application's window, shown each time without waiting for the display's
// refresh, which would hold every frame to 16.7 ms; needs a display (Xvfb will do).
void WindowFrameOf2000Sprites(benchmark::State& state) {
    if (!Window::displayAvailable()) {
        state.SkipWithError("no display");
        return;
    }
    const int savedWidth = Screen::width();
    const int savedHeight = Screen::height();
    HeadlessDriver driver;
    driver.runtime().system<RenderSystem>().setTarget(
        std::make_unique<Window>(Window::Options{"2,000 sprites", 1280, 720, false, false}));
    Screen::setSize(1280, 720);
    buildScene();
    driver.step();
    measureFrames(state, driver, std::chrono::milliseconds(8));
    Screen::setSize(savedWidth, savedHeight);
}
BENCHMARK(WindowFrameOf2000Sprites)->Unit(benchmark::kMillisecond)->UseRealTime();

void HeadlessFrameOf2000Sprites(benchmark::State& state) {
    const int savedWidth = Screen::width();
    const int savedHeight = Screen::height();
    Screen::setSize(1280, 720);
    HeadlessDriver driver;
    buildScene();
    driver.step();
    for (auto _ : state) {
        driver.step();
    }
    benchmark::DoNotOptimize(driver.runtime().system<RenderSystem>().lastFrame());
    Screen::setSize(savedWidth, savedHeight);
}
BENCHMARK(HeadlessFrameOf2000Sprites)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
