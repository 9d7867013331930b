// The road from starting `vesk` to its first screens, timed from before the process is made (so
// that loading its shared libraries counts) to the line --trace-scenes prints after the first
// frame of a scene. Every run after the first uses the same data folder, as a child's every-day
// start does; the start-up internet check is skipped (disable_connectivity) so that no network's
// answer counts.
//
// The main menu's figure leaves out the logo and the fades: from the time to its first frame it
// subtracts the time taken by the frames that began while a loading screen was fading or a video
// (the logo) was playing, as the trace line reports it. In a window those frames follow the real
// clock (0.5 s a fade, 2.8 s the logo); headless the virtual clock never waits, and what is
// subtracted is the work of those frames.
//
// The window runs need a display; without one they are skipped with a message. Under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/default/bench/launcher/vesk_startup_bench
// The first frame in a window is held against a bare SDL program that opens the same window and
// renderer and presents one frame: the graphics driver's start is in both.

#include <benchmark/benchmark.h>

#include <exception>
#include <string>
#include <vector>

#include "bench/common/BenchRatios.h"
#include "bench/launcher/VeskChild.h"

namespace {

using vesk::bench::Display;
using vesk::bench::SceneDrawn;
using vesk::bench::VeskChild;

struct Road {
    std::string scene;
    Display display = Display::Headless;
    bool screenshots = false;
    bool lessFadesAndVideos = false;
};

double secondsToScene(const std::filesystem::path& data, const Road& road) {
    std::vector<std::string> args = {"--run-seconds", "60"};
    if (road.screenshots) {
        args.insert(args.end(), {"--screenshot-dir", (data / "shots").string()});
    }
    args.emplace_back("disable_connectivity");
    VeskChild vesk(data / "data", args, road.display);
    const SceneDrawn drawn = vesk.sceneDrawn(road.scene);
    return drawn.clock - vesk.startedAt() - (road.lessFadesAndVideos ? drawn.fadesAndVideos : 0);
}

bool displayOrSkip(benchmark::State& state, Display display) {
    if (display == Display::Window && !vesk::bench::displayAvailable()) {
        state.SkipWithError(
            "no display for the window runs: run the benchmark under "
            "xvfb-run -a -s \"-screen 0 1280x720x24\"");
        return false;
    }
    return true;
}

void timeRuns(benchmark::State& state, const Road& road) {
    if (!displayOrSkip(state, road.display)) {
        return;
    }
    const vesk::bench::ScratchFolder data;
    try {
        secondsToScene(data.path(), road);  // the first run makes the data folder
        for (auto _ : state) {
            state.SetIterationTime(secondsToScene(data.path(), road));
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// A run that takes the goal's time, for the ratios.
void goal(benchmark::State& state, double seconds) {
    for (auto _ : state) {
        state.SetIterationTime(seconds);
    }
}

void BM_FirstFrameWithScreenshots(benchmark::State& state) {
    timeRuns(state, {"Startup", Display::Headless, true});
}
void BM_MainMenu(benchmark::State& state) {
    timeRuns(state, {"Interface", Display::Headless, false, true});
}
void BM_WindowFirstFrame(benchmark::State& state) {
    timeRuns(state, {"Startup", Display::Window});
}
void BM_WindowMainMenu(benchmark::State& state) {
    timeRuns(state, {"Interface", Display::Window, false, true});
}

void BM_BareWindow(benchmark::State& state) {
    if (!displayOrSkip(state, Display::Window)) {
        return;
    }
    for (auto _ : state) {
        vesk::bench::TracedProcess peer({BARE_WINDOW_PROGRAM});
        state.SetIterationTime(peer.sceneDrawn("bare window").clock - peer.startedAt());
    }
}

}  // namespace

BENCHMARK(BM_FirstFrameWithScreenshots)->UseManualTime()->Iterations(1)->Repetitions(5);
BENCHMARK(BM_MainMenu)->UseManualTime()->Iterations(1)->Repetitions(5);
BENCHMARK(BM_BareWindow)->UseManualTime()->Iterations(1)->Repetitions(5);
BENCHMARK(BM_WindowFirstFrame)->UseManualTime()->Iterations(1)->Repetitions(5);
BENCHMARK(BM_WindowMainMenu)->UseManualTime()->Iterations(1)->Repetitions(5);
BENCHMARK_CAPTURE(goal, firstFrame, 0.1)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(goal, mainMenu, 0.3)->UseManualTime()->Iterations(1);

namespace {
using vesk::bench::addRatio;
constexpr const char* kMainMenuGoal = "goal/mainMenu/iterations:1/manual_time";
// Above 1 the goal is met: the goal's time over the time taken; the window's first frame
// against the bare window's is met at 1.2 or below.
const bool kRatios =
    addRatio({"first frame, screenshots on: 100 ms over taken",
              "BM_FirstFrameWithScreenshots/iterations:1/repeats:5/manual_time",
              "goal/firstFrame/iterations:1/manual_time", 1}) &&
    addRatio({"main menu less logo, fades: 0.3 s over taken",
              "BM_MainMenu/iterations:1/repeats:5/manual_time", kMainMenuGoal, 1}) &&
    addRatio({"window: first frame over a bare SDL window's",
              "BM_BareWindow/iterations:1/repeats:5/manual_time",
              "BM_WindowFirstFrame/iterations:1/repeats:5/manual_time", 1.2, true}) &&
    addRatio({"window: main menu less logo, fades: 0.3 s over",
              "BM_WindowMainMenu/iterations:1/repeats:5/manual_time", kMainMenuGoal, 1});
}  // namespace
