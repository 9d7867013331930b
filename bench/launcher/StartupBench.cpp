// The road from starting `vesk --headless` to its first screens, timed from before the process is
// made (so that loading its shared libraries counts) to the line --trace-scenes prints after the
// first frame of a scene. Every run after the first uses the same data folder, as a child's
// every-day start does; the start-up internet check is skipped (disable_connectivity) so that no
// network's answer counts. Headless, the logo and the fades cost only their frames' work: the
// virtual clock never waits for them.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/common/BenchRatios.h"
#include "bench/launcher/VeskChild.h"

namespace {

using vesk::bench::VeskChild;

double secondsToScene(const std::filesystem::path& data, const std::string& scene,
                      bool screenshots) {
    std::vector<std::string> args = {"--run-seconds", "60"};
    if (screenshots) {
        args.insert(args.end(), {"--screenshot-dir", (data / "shots").string()});
    }
    args.emplace_back("disable_connectivity");
    VeskChild vesk(data / "data", args);
    return vesk.sceneDrawnAt(scene) - vesk.startedAt();
}

void timeRuns(benchmark::State& state, const std::string& scene, bool screenshots) {
    const vesk::bench::ScratchFolder data;
    secondsToScene(data.path(), scene, screenshots);  // the first run makes the data folder
    for (auto _ : state) {
        state.SetIterationTime(secondsToScene(data.path(), scene, screenshots));
    }
}

// A run that takes the goal's time, for the ratios.
void goal(benchmark::State& state, double seconds) {
    for (auto _ : state) {
        state.SetIterationTime(seconds);
    }
}

void BM_FirstFrameWithScreenshots(benchmark::State& state) {
    timeRuns(state, "Startup", true);
}
void BM_MainMenu(benchmark::State& state) {
    timeRuns(state, "Interface", false);
}

}  // namespace

BENCHMARK(BM_FirstFrameWithScreenshots)->UseManualTime()->Iterations(1)->Repetitions(5);
BENCHMARK(BM_MainMenu)->UseManualTime()->Iterations(1)->Repetitions(5);
BENCHMARK_CAPTURE(goal, firstFrame, 0.1)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(goal, mainMenu, 0.3)->UseManualTime()->Iterations(1);

namespace {
using vesk::bench::addRatio;
// Above 1 the goal is met: the goal's time over the time taken.
const bool kRatios = addRatio({"first frame, screenshots on: 100 ms over taken",
                               "BM_FirstFrameWithScreenshots/iterations:1/repeats:5/manual_time",
                               "goal/firstFrame/iterations:1/manual_time", 1}) &&
                     addRatio({"main menu \"Interface\": 0.3 s over taken",
                               "BM_MainMenu/iterations:1/repeats:5/manual_time",
                               "goal/mainMenu/iterations:1/manual_time", 1});
}  // namespace
