#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vesk::bench {

// What a --trace-scenes line says of a scene's first frame.
struct SceneDrawn {
    double clock = 0;           // the monotonic clock after the frame
    double fadesAndVideos = 0;  // seconds taken so far by frames with a fade or a video under way
};

// A program started as a child process that prints trace lines as vesk --trace-scenes does; its
// standard output is read line by line, its errors are dropped.
class TracedProcess {
public:
    explicit TracedProcess(std::vector<std::string> command);
    ~TracedProcess();
    TracedProcess(const TracedProcess&) = delete;
    TracedProcess& operator=(const TracedProcess&) = delete;

    // The monotonic clock just before the process was made.
    double startedAt() const noexcept { return startedAt_; }
    // The line of the first frame of the scene; throws when the program ends without drawing it
    // or has not drawn it in a minute.
    SceneDrawn sceneDrawn(const std::string& scene);
    // Waits for the program to end; its peak resident memory in kilobytes.
    long peakKilobytes();

private:
    // The next line of the program's output, or nothing at its end; throws past the deadline.
    std::optional<std::string> nextLine(double deadline);
    void stop();

    pid_t pid_ = 0;
    int output_ = -1;
    std::string pending_;  // read but not yet a whole line
    double startedAt_ = 0;
    long peak_ = -1;
};

enum class Display { Headless, Window };

// `vesk` with the product's content and a data folder, with --trace-scenes and the arguments
// given; headless unless asked for a window (which needs a display).
class VeskChild : public TracedProcess {
public:
    VeskChild(const std::filesystem::path& data, const std::vector<std::string>& arguments,
              Display display = Display::Headless);
};

// The monotonic clock, as vesk --trace-scenes reports it.
double monotonicSeconds();

// Whether a window can be opened: a display to open it on.
bool displayAvailable();

// A fresh folder, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const noexcept { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace vesk::bench
