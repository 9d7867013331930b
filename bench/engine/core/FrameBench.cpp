#include <benchmark/benchmark.h>

#include <string>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace {

constexpr int kObjects = 10000;
constexpr int kRoutines = 1000;

// A component with the cheapest frame step that still does work the optimiser must keep.
class Ticker final : public engine::Component {
public:
    void update() override { ++ticks; }
    long ticks = 0;
};

// Half the routines resume every frame, half sleep in game time: the two ways games wait most.
engine::Routine everyFrame() {
    for (;;) {
        co_yield nullptr;
    }
}

engine::Routine sleeping() {
    for (;;) {
        co_yield engine::wait::seconds(3600);
    }
}

struct BusyScene {
    engine::HeadlessDriver driver;
    Ticker* first = nullptr;

    explicit BusyScene(int routines) {
        for (int i = 0; i < kObjects; ++i) {
            auto& object = engine::SceneObject::create("Object" + std::to_string(i));
            auto& ticker = object.addComponent<Ticker>();
            first = first ? first : &ticker;
            if (i < routines) {
                ticker.startRoutine(i % 2 == 0 ? everyFrame() : sleeping());
            }
        }
        driver.step();  // the first frame starts every component
    }
};

void frame(benchmark::State& state) {
    BusyScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.driver.step();
    }
    benchmark::DoNotOptimize(scene.first->ticks);
    state.counters["objects"] = kObjects;
    state.counters["routines"] = static_cast<double>(state.range(0));
}

}  // namespace

// One headless frame of 10,000 objects with a frame step, without and with 1,000 waiting routines.
BENCHMARK(frame)->Arg(0)->Arg(kRoutines)->Unit(benchmark::kMicrosecond);
