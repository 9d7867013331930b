#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Matrix4.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Fields.h"

namespace engine {

class Camera;
class Graphic;

// Over the screen after every camera, or in a camera's view, sorted with the scene's sprites by
// sorting layer and order.
enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
std::span<const EnumName<CanvasRenderMode>> enumNames(CanvasRenderMode);

// The root of a UI: the elements among its object's descendants are laid out on it and drawn in
// hierarchy order (a parent below its children, an earlier sibling below a later one). It covers
// the screen (overlay) or its camera's viewport; with a reference resolution its units scale so
// that the reference height fills the height it covers, otherwise one unit is one pixel.
class Canvas final : public Component, public Drawable {
public:
    static void describe(Fields<Canvas>& f);

    CanvasRenderMode renderMode() const noexcept { return mode_; }
    void setRenderMode(CanvasRenderMode mode) noexcept { mode_ = mode; }
    // The camera of a camera-space canvas; the main camera when none is set.
    Camera* worldCamera() const;
    void setWorldCamera(Ref<Camera> camera) { camera_ = std::move(camera); }
    const std::string& sortingLayerName() const noexcept { return layerName_; }
    void setSortingLayerName(std::string name) { layerName_ = std::move(name); }
    int sortingLayer() const;
    int sortingOrder() const noexcept { return order_; }
    void setSortingOrder(int order) noexcept { order_ = order; }
    // World distance in front of the camera at which a camera-space canvas is drawn.
    float planeDistance() const noexcept { return planeDistance_; }
    void setPlaneDistance(float distance) noexcept { planeDistance_ = distance; }
    Vector2 referenceResolution() const noexcept { return reference_; }
    void setReferenceResolution(Vector2 resolution) noexcept { reference_ = resolution; }

    // The screen pixels the canvas covers, how many of them make one canvas unit, and its size
    // in canvas units.
    Rect pixelRect() const;
    float scaleFactor() const;
    Vector2 size() const;
    Vector2 screenToCanvas(Vector2 screen) const;
    Vector2 canvasToScreen(Vector2 onCanvas) const;
    Rect canvasToScreen(Rect onCanvas) const;

    // Where the canvas's items are drawn: screen pixels for an overlay, the world for a camera's
    // canvas (without a camera it falls back to the screen); the depth is the distance from the
    // camera.
    DrawSpace drawSpace() const;
    float drawDepth() const;
    // Screen pixels (z: the depth) to the draw space.
    Matrix4 screenToDrawSpace() const;

    // The graphics drawn on this canvas, bottom first; only those active and enabled.
    std::vector<Graphic*> graphics() const;

    void submit(DrawList& list) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    CanvasRenderMode mode_ = CanvasRenderMode::ScreenSpaceOverlay;
    Ref<Camera> camera_;
    std::string layerName_ = "Default";
    int order_ = 0;
    float planeDistance_ = 10;
    Vector2 reference_;
};

}  // namespace engine
