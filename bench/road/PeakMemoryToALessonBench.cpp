// The peak resident memory on the road to a playing lesson, as a child takes it on any day after
// the first: the start-up scene, the logo, the main menu, a tap on the first chapter, its map, a
// tap on Play and then five seconds of the first lesson playing. The data folder is made by a
// first run before (the introduction plays once, at the first start), and each run is a process
// of its own, forked before the product starts:
//   build/default/bench/road/vesk_road_bench

#include <benchmark/benchmark.h>

#include "bench/common/BenchRatios.h"
#include "bench/road/ChildRoad.h"
#include "src/data/ISettings.h"
#include "src/data/SettingsFactory.h"
#include "tests/support/TempDir.h"

namespace {

using vesk::bench::ChildRoad;

constexpr double kGoalMegabytes = 110;
constexpr double kLessonSeconds = 5;

// Until the introduction starts, which is when it counts as played.
bool firstRun(const std::filesystem::path& folder) {
    ChildRoad road(folder);
    road.start();
    return road.runUntil([] {
        auto* settings = VeskUtils::Data::SettingsFactory::Settings();
        return settings && settings->playedIntro();
    });
}

bool toAPlayingLesson(const std::filesystem::path& folder) {
    ChildRoad road(folder);
    road.start();
    if (!road.reach("Interface")) {
        return false;
    }
    road.tap("cap1");
    if (!road.reach("Interface_Capitol")) {
        return false;
    }
    road.tap("Play");
    if (!road.reach("VideoPlayer")) {
        return false;
    }
    road.runFor(kLessonSeconds);
    return road.playsVideo("Player");
}

void BM_PeakMemoryToAPlayingLesson(benchmark::State& state) {
    const vesk::test::TempDir folder;
    if (vesk::bench::peakKilobytesOf([&] { return firstRun(folder.path()); }) < 0) {
        state.SkipWithError("the first run failed");
        return;
    }
    double megabytes = 0;
    for (auto _ : state) {
        const long peak =
            vesk::bench::peakKilobytesOf([&] { return toAPlayingLesson(folder.path()); });
        if (peak < 0) {
            state.SkipWithError("the road did not reach a playing lesson");
            return;
        }
        megabytes = static_cast<double>(peak) / 1024;
    }
    state.counters["figure"] = megabytes;  // in MB
}
BENCHMARK(BM_PeakMemoryToAPlayingLesson)->Iterations(1)->Repetitions(3);

void goal(benchmark::State& state) {
    for (auto _ : state) {
    }
    state.counters["figure"] = kGoalMegabytes;
}
BENCHMARK(goal)->Name("goal/peakMemory")->Iterations(1);

// Above 1 the goal is met: 110 MB over the peak.
const bool kRatio = vesk::bench::addRatio({"peak memory to a playing lesson: 110 MB over peak",
                                           "BM_PeakMemoryToAPlayingLesson/iterations:1/repeats:3",
                                           "goal/peakMemory/iterations:1", 1});

}  // namespace
