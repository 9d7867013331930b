#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/backend/headless/HeadlessDriver.h"

namespace vesk::bench {

// The product as `vesk --headless ... disable_connectivity` runs it, over a data folder of its
// own, with taps a child would make. Meant for a process of its own: the product's services live
// as long as the process.
class ChildRoad {
public:
    explicit ChildRoad(const std::filesystem::path& folder);

    // Loads the first scene of the product's launch settings.
    void start();
    // Steps until the scene is active and nothing loads any more; false if it never comes.
    bool reach(const std::string& scene);
    // A press and, a frame later, a release on an object of the active scene.
    void tap(const std::string& path);
    // Whether the object of the active scene has a video player that plays.
    bool playsVideo(const std::string& path);
    void runFor(double seconds);
    // Steps until the condition holds; false if it never does.
    bool runUntil(const std::function<bool()>& condition);

private:
    void step();

    std::unique_ptr<engine::HeadlessDriver> driver_;
};

// Runs the road in a forked process; its peak resident memory in kilobytes, or -1 when the road
// failed (the road returns false).
long peakKilobytesOf(const std::function<bool()>& road);

}  // namespace vesk::bench
