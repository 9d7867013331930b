/*
 * Runs a program as a child process with its standard output on a pipe, and gets scene times and
 * peak memory from it. The constructor spawns the child; sceneDrawn then pulls lines through
 * nextLine, which keeps unfinished text in pending_ between reads. peakKilobytes discards the
 * remaining output and reaps the child, so scenes have to be asked for before it. A negative peak_
 * means the child is not reaped yet, which tells stop whether to kill it.
 */
#include "bench/launcher/VeskChild.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <system_error>

extern char** environ;

namespace vesk::bench {

namespace {
// A program that has not drawn the scene waited for after this long (the main menu comes within
// seconds) is taken as hung: its run fails instead of the benchmark waiting for ever.
constexpr double kPatienceSeconds = 60;
}  // namespace

// Processes on one machine read the same CLOCK_MONOTONIC, so startedAt_ can be subtracted from a
// clock value the child prints.
double monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

ScratchFolder::ScratchFolder() {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array.
    char name[] = "/tmp/vesk-bench-XXXXXX";
    if (!mkdtemp(name)) {
        throw std::runtime_error("no temporary folder");
    }
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

namespace {

std::vector<std::string> veskCommand(const std::filesystem::path& data,
                                     const std::vector<std::string>& arguments, Display display) {
    std::vector<std::string> command = {VESK_PROGRAM, "--content",   VESK_CONTENT,
                                        "--data-dir", data.string(), "--trace-scenes"};
    if (display == Display::Headless) {
        command.emplace_back("--headless");
    }
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

}  // namespace

bool displayAvailable() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

VeskChild::VeskChild(const std::filesystem::path& data, const std::vector<std::string>& arguments,
                     Display display)
    : TracedProcess(veskCommand(data, arguments, display)) {}

TracedProcess::TracedProcess(std::vector<std::string> args) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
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
    startedAt_ = monotonicSeconds();
    const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this write end, read would wait for more output instead of reporting
    // the end once the child exits.
    close(out[1]);
    if (failed) {
        // A constructor that throws gets no destructor call, so the read end is closed here.
        close(out[0]);
        throw std::runtime_error("cannot start " + args[0]);
    }
    output_ = out[0];
}

TracedProcess::~TracedProcess() {
    stop();
    close(output_);
}

std::optional<std::string> TracedProcess::nextLine(double deadline) {
    for (;;) {
        if (const auto end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end + 1);
            pending_.erase(0, end + 1);
            return line;
        }
        pollfd ready{output_, POLLIN, 0};
        const double left = deadline - monotonicSeconds();
        // The cast drops the fraction of a millisecond and the 1 makes up for it: with 0.0004 s
        // left, poll waits 1 ms, where 0 would return at once and be taken as hung.
        const int polled = left > 0 ? poll(&ready, 1, static_cast<int>(left * 1000) + 1) : 0;
        if (polled < 0 && errno == EINTR) {
            continue;
        }
        if (polled <= 0) {
            throw std::runtime_error("the program has not drawn the scene in " +
                                     std::to_string(static_cast<int>(kPatienceSeconds)) +
                                     " s: taken as hung");
        }
        char buffer[4096];
        const ssize_t got = read(output_, buffer, sizeof buffer);
        // A read error counts as the end too, and text without a final line break is dropped.
        if (got <= 0) {
            return std::nullopt;
        }
        pending_.append(buffer, static_cast<std::size_t>(got));
    }
}

SceneDrawn TracedProcess::sceneDrawn(const std::string& scene) {
    // The closing quote keeps a search for Interface from stopping at Interface_Capitol. Lines
    // passed over are gone, so scenes must be asked for in the order they are drawn.
    const std::string wanted = "vesk: scene \"" + scene + "\" drawn at clock ";
    const double deadline = monotonicSeconds() + kPatienceSeconds;
    while (const auto line = nextLine(deadline)) {
        if (line->starts_with(wanted)) {
            SceneDrawn drawn;
            // strtod stops after the number: "12.5 s" gives 12.5.
            drawn.clock = std::strtod(line->c_str() + wanted.size(), nullptr);
            constexpr std::string_view kFades = "fades and videos ";
            if (const auto at = line->find(kFades); at != std::string::npos) {
                drawn.fadesAndVideos = std::strtod(line->c_str() + at + kFades.size(), nullptr);
            }
            return drawn;
        }
    }
    throw std::runtime_error("the program never drew the scene " + scene);
}

long TracedProcess::peakKilobytes() {
    if (peak_ < 0) {
        // Read to the end, or a child with much to say would wait for room in the pipe.
        char buffer[4096];
        while (read(output_, buffer, sizeof buffer) > 0) {
        }
        int status = 0;
        rusage usage{};
        wait4(pid_, &status, 0, &usage);
        peak_ = usage.ru_maxrss;
    }
    return peak_;
}

void TracedProcess::stop() {
    // Once reaped, the child's pid may belong to another process, so no signal is sent then. After
    // the kill, peakKilobytes is called for its wait, which leaves no zombie.
    if (peak_ < 0) {
        kill(pid_, SIGKILL);
        peakKilobytes();
    }
}

}  // namespace vesk::bench
