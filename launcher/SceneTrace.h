#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {
class Runtime;
}

namespace vesk {

// With --trace-scenes: after the first frame that draws a newly loaded scene, one line on
// standard output with its name, the monotonic clock and the game time. The clock is
// CLOCK_MONOTONIC, which the program that started vesk reads too, so it can tell how long the
// road from its start took.
class SceneTrace {
public:
    explicit SceneTrace(engine::Runtime& runtime);
    ~SceneTrace();
    SceneTrace(const SceneTrace&) = delete;
    SceneTrace& operator=(const SceneTrace&) = delete;

    // After each frame.
    void frameDone();

private:
    engine::Runtime& runtime_;
    engine::ListenerToken token_;
    // A scene loads at the end of a frame, after the drawing: it is first drawn by the next one.
    std::string loaded_;
    std::string drawing_;
};

}  // namespace vesk
