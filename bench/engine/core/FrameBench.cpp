#include <benchmark/benchmark.h>

#include <string>

#include "bench/common/BenchRatios.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace {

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

    BusyScene(int objects, int routines) {
        for (int i = 0; i < objects; ++i) {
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

// Arguments: the number of objects, then of routines.
void frame(benchmark::State& state) {
    BusyScene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        scene.driver.step();
    }
    benchmark::DoNotOptimize(scene.first->ticks);
}

// Ten times the objects may cost at most eleven times as much: the loop must not stall on memory.
const bool kScaling = vesk::bench::addRatio({"cost of 100,000 objects over 10,000", "frame/10000/0",
                                             "frame/100000/0", 11, true}) &&
                      vesk::bench::addRatio({"cost of 100,000 objects over 10,000, with routines",
                                             "frame/10000/1000", "frame/100000/1000", 11, true});

}  // namespace

// One headless frame of 10,000 and of 100,000 objects with a frame step, without and with 1,000
// waiting routines.
BENCHMARK(frame)->ArgsProduct({{10000, 100000}, {0, kRoutines}})->Unit(benchmark::kMicrosecond);
