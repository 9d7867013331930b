#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace vesk::bench {

// `vesk --headless` with the product's content and a data folder, started as a child process
// with --trace-scenes and the arguments given; its standard output is read line by line.
class VeskChild {
public:
    VeskChild(const std::filesystem::path& data, const std::vector<std::string>& arguments);
    ~VeskChild();
    VeskChild(const VeskChild&) = delete;
    VeskChild& operator=(const VeskChild&) = delete;

    // The monotonic clock just before the process was made.
    double startedAt() const noexcept { return startedAt_; }
    // The clock at which the first frame of the scene was drawn; throws when the program ends
    // without drawing it.
    double sceneDrawnAt(const std::string& scene);
    // Waits for the program to end; its peak resident memory in kilobytes.
    long peakKilobytes();

private:
    void stop();

    pid_t pid_ = 0;
    FILE* output_ = nullptr;
    double startedAt_ = 0;
    long peak_ = -1;
};

// The monotonic clock, as vesk --trace-scenes reports it.
double monotonicSeconds();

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
