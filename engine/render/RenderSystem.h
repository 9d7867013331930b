#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class Camera;

// Draws each frame in the frame loop's draw phase: asks every enabled drawable for its items,
// sorts the world items for each camera by sorting layer, order in layer and distance (far first),
// then the screen items by layer and order, and hands the frame to the target. Items that tie keep
// the order they were submitted in. Without a target (headless) only the frame is kept, as the
// draw list tests read.
class RenderSystem final : public FrameSystem {
public:
    RenderSystem();
    ~RenderSystem() override;

    void add(Drawable& drawable);
    void remove(Drawable& drawable);
    void addCamera(Camera& camera);
    void removeCamera(Camera& camera);
    // Enabled cameras in the order they were enabled.
    const std::vector<Camera*>& cameras() const noexcept { return cameras_; }

    template <class T>
    T& setTarget(std::unique_ptr<T> target) {
        T& t = *target;
        target_ = std::move(target);
        return t;
    }
    void clearTarget() { target_.reset(); }
    RenderTarget* target() const noexcept { return target_.get(); }

    void draw() override;
    // Builds the frame without drawing it.
    RenderFrame buildFrame();

    const RenderFrame& lastFrame() const noexcept { return frame_; }
    // The last frame's commands in drawing order.
    std::vector<const DrawCommand*> drawList() const { return frame_.commands(); }

private:
    void collect(DrawList& list);
    CameraPass passFor(Camera& camera, const std::vector<DrawItem>& items) const;
    std::vector<DrawCommand> overlayFor(const std::vector<DrawItem>& items) const;
    void releaseWhatEndedScenesUsed();

    std::vector<Drawable*> drawables_;
    std::vector<Camera*> cameras_;
    bool collecting_ = false;
    std::unique_ptr<RenderTarget> target_;
    RenderFrame frame_;
    DrawList list_;
    std::uint64_t drawnLoads_ = 0;
};

}  // namespace engine
