// The peak resident memory of `vesk --headless` on a first run: the start-up scene, the logo,
// the main menu and then the introduction video playing in the video player, the scenes a lesson
// plays in. The program runs 12 s of game time, some 6 s into the introduction.

#include <benchmark/benchmark.h>

#include "bench/common/BenchRatios.h"
#include "bench/launcher/VeskChild.h"

namespace {

constexpr double kGoalMegabytes = 110;

void BM_PeakMemoryToAPlayingVideo(benchmark::State& state) {
    double megabytes = 0;
    for (auto _ : state) {
        const vesk::bench::ScratchFolder data;
        vesk::bench::VeskChild vesk(data.path(), {"--run-seconds", "12", "disable_connectivity"});
        megabytes = static_cast<double>(vesk.peakKilobytes()) / 1024;
    }
    state.counters["figure"] = megabytes;  // in MB
}

void goal(benchmark::State& state) {
    for (auto _ : state) {
    }
    state.counters["figure"] = kGoalMegabytes;
}

}  // namespace

BENCHMARK(BM_PeakMemoryToAPlayingVideo)->Iterations(1)->Repetitions(3);
// Named so that a filter for PeakMemory runs the goal and prints the ratio too.
BENCHMARK(goal)->Name("goal/PeakMemory")->Iterations(1);

namespace {
// Above 1 the goal is met: 110 MB over the peak.
const bool kRatio = vesk::bench::addRatio({"peak memory to a playing video: 110 MB over peak",
                                           "BM_PeakMemoryToAPlayingVideo/iterations:1/repeats:3",
                                           "goal/PeakMemory/iterations:1", 1});
}  // namespace
