// The road from starting `vesk --headless` to its first screens, timed from before the process is
// made (so that loading its shared libraries counts) to the line --trace-scenes prints after the
// first frame of a scene. Every run after the first uses the same data folder, as a child's
// every-day start does; the start-up internet check is skipped (disable_connectivity) so that no
// network's answer counts. Headless, the logo and the fades cost only their frames' work: the
// virtual clock never waits for them.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "bench/common/BenchRatios.h"

extern char** environ;

namespace {

double monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Made on first use, removed when the program ends.
class DataFolder {
public:
    DataFolder() {
        char name[] = "/tmp/vesk-startup-bench-XXXXXX";
        if (!mkdtemp(name)) {
            throw std::runtime_error("no temporary folder");
        }
        path_ = name;
    }
    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const noexcept { return path_; }

private:
    std::filesystem::path path_;
};

const std::filesystem::path& dataFolder() {
    static const DataFolder folder;
    return folder.path();
}

// Starts vesk and waits for the first frame of `scene`; the seconds since just before the start.
// The child is stopped there.
double secondsToScene(const std::string& scene, bool screenshots) {
    std::vector<std::string> args = {
        VESK_PROGRAM,    "--headless", "--content",
        VESK_CONTENT,    "--data-dir", (dataFolder() / "data").string(),
        "--run-seconds", "60",         "--trace-scenes"};
    if (screenshots) {
        args.insert(args.end(), {"--screenshot-dir", (dataFolder() / "shots").string()});
    }
    args.emplace_back("disable_connectivity");
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) {
        throw std::runtime_error("no pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t child = 0;
    const double start = monotonicSeconds();
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed) {
        close(out[0]);
        throw std::runtime_error("cannot start " + args[0]);
    }

    FILE* lines = fdopen(out[0], "r");
    const std::string wanted = "vesk: scene \"" + scene + "\" drawn at clock ";
    double drawnAt = 0;
    char* line = nullptr;
    std::size_t size = 0;
    while (getline(&line, &size, lines) > 0) {
        const std::string text = line;
        if (text.starts_with(wanted)) {
            drawnAt = std::strtod(text.c_str() + wanted.size(), nullptr);
            break;
        }
    }
    std::free(line);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    std::fclose(lines);
    if (drawnAt == 0) {
        throw std::runtime_error("vesk never drew the scene " + scene);
    }
    return drawnAt - start;
}

void timeRuns(benchmark::State& state, const std::string& scene, bool screenshots) {
    secondsToScene(scene, screenshots);  // the first run makes the data folder
    for (auto _ : state) {
        state.SetIterationTime(secondsToScene(scene, screenshots));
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
