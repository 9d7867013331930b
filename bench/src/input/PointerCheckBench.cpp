// One frame of the pointer processor with the button held and hover events on (a hold check and
// a hover check, two ray casts) over 1,000 clickable sprites: all stacked under the pointer on
// mixed layers (every hit takes part in the render-order comparison), or spread over a 40 x 25
// grid with one under the pointer. A frame with nothing touching the screen is the baseline.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Console.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "src/input/MouseEventProccessor.h"
#include "src/input/MouseEventSystem.h"

namespace {

using VeskUtils::Events::MouseEventProccessor;
using VeskUtils::Events::MouseEventSystem;

constexpr int kObjects = 1000;
constexpr int kColumns = 40;

void makeScene(bool stacked) {
    auto& camera = engine::SceneObject::create("Main Camera");
    camera.setTag(engine::Camera::kMainCameraTag);
    camera.transform().setPosition({0, 0, -10});
    camera.addComponent<engine::Camera>();
    for (int i = 0; i < kObjects; ++i) {
        auto& object = engine::SceneObject::create("Sprite" + std::to_string(i));
        if (!stacked) {
            const int column = i % kColumns;
            const int row = i / kColumns;
            object.transform().setPosition({-8 + 0.4f * static_cast<float>(column),
                                            -4.5f + 0.4f * static_cast<float>(row), 0});
        }
        auto& renderer = object.addComponent<engine::SpriteRenderer>();
        renderer.setSortingLayerName("foreground" + std::to_string(i % 10));
        renderer.setSortingOrder(i % 7);
        object.addComponent<engine::BoxCollider2D>().setSize({0.4f, 0.4f});
        object.addComponent<MouseEventSystem>();
    }
    MouseEventProccessor::Instance().captureMouseMouveEvents = true;
}

void runFrames(benchmark::State& state, bool stacked, bool touching) {
    engine::Console::setEcho(false);
    engine::HeadlessDriver driver;
    makeScene(stacked);
    if (touching) {
        const engine::Vector2 centre(engine::Camera::main()->worldToScreenPoint({0.1f, 0.1f, 0}));
        driver.runtime().system<engine::InputSystem>().post(
            engine::InputEvent::mouseButton(0, true, centre));
    }
    driver.step(2);
    for (auto _ : state) {
        driver.step();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_HeldPointerOver1000StackedClickables(benchmark::State& state) {
    runFrames(state, true, true);
}
void BM_HeldPointerOver1000SpreadClickables(benchmark::State& state) {
    runFrames(state, false, true);
}
void BM_FrameWithoutTouchAmong1000Clickables(benchmark::State& state) {
    runFrames(state, false, false);
}

BENCHMARK(BM_HeldPointerOver1000StackedClickables);
BENCHMARK(BM_HeldPointerOver1000SpreadClickables);
BENCHMARK(BM_FrameWithoutTouchAmong1000Clickables);

}  // namespace
