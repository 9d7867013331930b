#pragma once

#include <cstdint>

namespace engine {

// Game time (scaled), real time and frame count of the running frame loop.
class Time {
public:
    static constexpr double kFixedDeltaTime = 0.02;
    // Longest frame the game clock takes at once, so a stall does not jump the game ahead.
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

    // Scaled game time of the current frame and the step to it (the fixed step inside fixed steps).
    static double time();
    static float deltaTime();
    static double unscaledTime();
    static float unscaledDeltaTime();
    static double realtimeSinceStartup();
    static std::int64_t frameCount();
    static float timeScale();
    static void setTimeScale(float scale);
    static float fixedDeltaTime() { return static_cast<float>(kFixedDeltaTime); }
    static bool inFixedStep();
};

// What the frame loop keeps and Time reads.
struct TimeState {
    double time = 0;
    double deltaTime = 0;
    double unscaledTime = 0;
    double unscaledDeltaTime = 0;
    double realtime = 0;
    std::int64_t frameCount = 0;
    float timeScale = 1;
    bool inFixedStep = false;
    double fixedTime = 0;
};

}  // namespace engine
