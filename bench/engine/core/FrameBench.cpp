#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bench/common/BenchRatios.h"
#include "bench/common/ThreadClock.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace {

constexpr int kRoutines = 1000;
// Rounds of one run of frames of each size; the figures are the medians over the rounds.
constexpr int kRounds = 21;
// Frames before the measured ones: caches filled, branches learnt, lists closed.
constexpr int kWarmFrames = 5;
// The processor time of one measured run of frames, and its fewest frames.
constexpr double kRunSeconds = 0.01;
constexpr int kFewestFrames = 5;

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

// Objects with a ticker each, under one root that switches them on and off together.
class Population {
public:
    Population(int objects, int routines)
        : root_(engine::SceneObject::create("Objects" + std::to_string(objects))),
          routines_(routines) {
        for (int i = 0; i < objects; ++i) {
            tickers_.push_back(
                &root_.createChild("Object" + std::to_string(i)).addComponent<Ticker>());
        }
    }

    // Routines stop with their objects, so each switch on starts them again.
    void activate() {
        root_.setActive(true);
        for (int i = 0; i < routines_ && i < static_cast<int>(tickers_.size()); ++i) {
            tickers_[i]->startRoutine(i % 2 == 0 ? everyFrame() : sleeping());
        }
    }
    void deactivate() { root_.setActive(false); }
    long ticks() const { return tickers_.front()->ticks; }

private:
    engine::SceneObject& root_;
    int routines_;
    std::vector<Ticker*> tickers_;
};

// Processor seconds per frame over a warm run of frames.
double secondsPerFrame(engine::HeadlessDriver& driver) {
    double start = vesk::bench::threadSeconds();
    driver.step(kWarmFrames);
    const double warm = (vesk::bench::threadSeconds() - start) / kWarmFrames;
    const int frames = std::max(kFewestFrames, static_cast<int>(std::ceil(kRunSeconds / warm)));
    start = vesk::bench::threadSeconds();
    driver.step(frames);
    return (vesk::bench::threadSeconds() - start) / frames;
}

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Arguments: the smaller and the larger number of objects, then of routines. Both sizes live in
// one scene, and rounds alternate between them, so that whatever else runs on the machine weighs
// on both alike. "small" and "large" are the processor time of one frame of each, "figure" the
// cost of the larger over the smaller: medians over the rounds.
void scaling(benchmark::State& state) {
    engine::HeadlessDriver driver;
    const int routines = static_cast<int>(state.range(2));
    Population small(static_cast<int>(state.range(0)), routines);
    Population large(static_cast<int>(state.range(1)), routines);
    driver.step();  // starts every component
    small.deactivate();
    large.deactivate();
    std::vector<double> smallCosts;
    std::vector<double> largeCosts;
    std::vector<double> ratios;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            // Each size goes first every other round, so a drift in the load cancels out.
            double costs[2];
            for (int turn = 0; turn < 2; ++turn) {
                const bool largeTurn = (turn + round) % 2 == 1;
                Population& population = largeTurn ? large : small;
                population.activate();
                costs[largeTurn ? 1 : 0] = secondsPerFrame(driver);
                population.deactivate();
            }
            smallCosts.push_back(costs[0]);
            largeCosts.push_back(costs[1]);
            ratios.push_back(costs[1] / costs[0]);
        }
    }
    state.counters["small"] = median(smallCosts);
    state.counters["large"] = median(largeCosts);
    state.counters["figure"] = median(ratios);
    benchmark::DoNotOptimize(small.ticks() + large.ticks());
}

// The peer of a figure that is a ratio already.
void unit(benchmark::State& state) {
    for (auto _ : state) {
    }
    state.counters["figure"] = 1;
}

// Ten times the objects may cost at most eleven times as much: the loop must not stall on memory.
const bool kScaling =
    vesk::bench::addRatio({"cost of 100,000 objects over 10,000", "unit/iterations:1",
                           "scaling/10000/100000/0/iterations:1", 11, true}) &&
    vesk::bench::addRatio({"cost of 100,000 objects over 10,000, with routines",
                           "unit/iterations:1", "scaling/10000/100000/1000/iterations:1", 11,
                           true});

}  // namespace

// Headless frames of 10,000 and of 100,000 objects with a frame step, without and with 1,000
// waiting routines.
BENCHMARK(scaling)
    ->Args({10000, 100000, 0})
    ->Args({10000, 100000, kRoutines})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(unit)->Iterations(1);
