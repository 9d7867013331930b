#include "bench/launcher/VeskChild.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <system_error>

extern char** environ;

namespace vesk::bench {

double monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

ScratchFolder::ScratchFolder() {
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
    close(out[1]);
    if (failed) {
        close(out[0]);
        throw std::runtime_error("cannot start " + args[0]);
    }
    output_ = fdopen(out[0], "r");
}

TracedProcess::~TracedProcess() {
    stop();
    std::fclose(output_);
}

SceneDrawn TracedProcess::sceneDrawn(const std::string& scene) {
    const std::string wanted = "vesk: scene \"" + scene + "\" drawn at clock ";
    char* line = nullptr;
    std::size_t size = 0;
    SceneDrawn drawn;
    while (drawn.clock == 0 && getline(&line, &size, output_) > 0) {
        const std::string text = line;
        if (text.starts_with(wanted)) {
            drawn.clock = std::strtod(text.c_str() + wanted.size(), nullptr);
            constexpr std::string_view kFades = "fades and videos ";
            if (const auto at = text.find(kFades); at != std::string::npos) {
                drawn.fadesAndVideos = std::strtod(text.c_str() + at + kFades.size(), nullptr);
            }
        }
    }
    std::free(line);
    if (drawn.clock == 0) {
        throw std::runtime_error("the program never drew the scene " + scene);
    }
    return drawn;
}

long TracedProcess::peakKilobytes() {
    if (peak_ < 0) {
        // Read to the end, or a child with much to say would wait for room in the pipe.
        char buffer[4096];
        while (std::fread(buffer, 1, sizeof buffer, output_) > 0) {
        }
        int status = 0;
        rusage usage{};
        wait4(pid_, &status, 0, &usage);
        peak_ = usage.ru_maxrss;
    }
    return peak_;
}

void TracedProcess::stop() {
    if (peak_ < 0) {
        kill(pid_, SIGKILL);
        peakKilobytes();
    }
}

}  // namespace vesk::bench
