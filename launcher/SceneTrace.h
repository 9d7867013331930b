#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {
class Runtime;
}

namespace vesk {

// With --trace-scenes: after the first frame that draws a newly loaded scene, one line on
// standard output with its name, the monotonic clock, the game time and how long the frames took
// in which a loading screen was fading or a video was playing (fades and videos), from the start
// of the trace. The clock is CLOCK_MONOTONIC, which the program that started vesk reads too, so
// it can tell how long the road from its start took, with or without the fades and videos.
class SceneTrace {
public:
    explicit SceneTrace(engine::Runtime& runtime);
    ~SceneTrace();
    SceneTrace(const SceneTrace&) = delete;
    SceneTrace& operator=(const SceneTrace&) = delete;

    // After each frame.
    void frameDone();

private:
    bool fadeOrVideoUnderWay() const;

    engine::Runtime& runtime_;
    engine::ListenerToken token_;
    // A scene loads at the end of a frame, after the drawing: it is first drawn by the next one.
    std::string loaded_;
    std::string drawing_;
    // A frame counts as a fade's or a video's when one was under way as it began.
    bool underWay_ = false;
    double frameBegan_;
    double fadesAndVideos_ = 0;
};

}  // namespace vesk
