#pragma once

namespace engine {

// A facility that the frame loop steps at fixed points of each frame: input, physics, tweens,
// drawing. Each overrides what it needs.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    // Before anything else in the frame.
    virtual void beginFrame() {}
    // After the components' fixed steps, once per fixed step.
    virtual void fixedStep() {}
    // After the frame steps and routines.
    virtual void afterUpdate() {}
    // After the after-frame steps.
    virtual void draw() {}
    // After the frame's destruction and scene loads.
    virtual void endFrame() {}
};

}  // namespace engine
