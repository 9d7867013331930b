/*
 * Works out which pixels a canvas covers, how they convert to canvas units, and which graphics
 * below it are drawn. The sizes and conversions rest on pixelRect, which is computed anew on each
 * call, so nothing here has to be refreshed when the screen or camera changes. Enabling registers
 * the canvas with the UI event and render systems; submit walks the hierarchy and lets each
 * graphic found add its own items.
 */
#include "engine/ui/Canvas.h"

#include <array>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

namespace {

// Walks depth first and takes an object's own graphics before its children's, which yields the
// bottom-first order. An inactive object ends the walk for its whole subtree, while a disabled
// graphic drops only itself.
void collectGraphics(const SceneObject& object, const Canvas& canvas, std::vector<Graphic*>& out) {
    if (!object.activeInHierarchy()) {
        return;
    }
    // A canvas further down draws its own elements.
    if (const auto* nested = object.getComponent<Canvas>(); nested && nested != &canvas) {
        return;
    }
    for (Graphic* g : object.getComponents<Graphic>()) {
        if (g->enabled()) {
            out.push_back(g);
        }
    }
    for (const auto& child : object.children()) {
        collectGraphics(*child, canvas, out);
    }
}

}  // namespace

// The argument only selects the overload by its type. The table is static, so the returned span
// stays valid after the call.
std::span<const EnumName<CanvasRenderMode>> enumNames(CanvasRenderMode) {
    static constexpr std::array<EnumName<CanvasRenderMode>, 2> names{
        {{CanvasRenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
         {CanvasRenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"}}};
    return names;
}

void Canvas::describe(Fields<Canvas>& f) {
    f.field("renderMode", &Canvas::mode_)
        .field("worldCamera", &Canvas::camera_)
        .field("sortingLayerName", &Canvas::layerName_)
        .field("sortingOrder", &Canvas::order_)
        .field("planeDistance", &Canvas::planeDistance_)
        .field("referenceResolution", &Canvas::reference_);
}

Camera* Canvas::worldCamera() const {
    return camera_ ? camera_.get() : Camera::main();
}

int Canvas::sortingLayer() const {
    return SortingLayers::current().indexOf(layerName_);
}

Rect Canvas::pixelRect() const {
    if (mode_ == CanvasRenderMode::ScreenSpaceCamera) {
        if (const Camera* camera = worldCamera()) {
            return camera->pixelRect();
        }
    }
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// Only the reference height counts: 1080 on a viewport 2160 pixels high gives 2 pixels per unit,
// so a width of 3840 pixels is 1920 units. Zero or less means one pixel per unit and keeps the
// division from being reached.
float Canvas::scaleFactor() const {
    if (reference_.y <= 0) {
        return 1;
    }
    return pixelRect().height / reference_.y;
}

Vector2 Canvas::size() const {
    const Rect pixels = pixelRect();
    const float scale = scaleFactor();
    return {pixels.width / scale, pixels.height / scale};
}

Vector2 Canvas::screenToCanvas(Vector2 screen) const {
    const Rect pixels = pixelRect();
    // The viewport's corner comes off before scaling: with the corner at (100, 0) and a factor of
    // 2, screen point (300, 50) becomes (100, 25). canvasToScreen applies the inverse steps in
    // reverse order.
    return (screen - Vector2{pixels.x, pixels.y}) / scaleFactor();
}

Vector2 Canvas::canvasToScreen(Vector2 onCanvas) const {
    const Rect pixels = pixelRect();
    return Vector2{pixels.x, pixels.y} + onCanvas * scaleFactor();
}

Rect Canvas::canvasToScreen(Rect onCanvas) const {
    const Vector2 corner = canvasToScreen(Vector2{onCanvas.x, onCanvas.y});
    const float scale = scaleFactor();
    return {corner.x, corner.y, onCanvas.width * scale, onCanvas.height * scale};
}

// World is chosen only when a camera exists; screenToDrawSpace relies on this when it dereferences
// worldCamera without a check of its own.
DrawSpace Canvas::drawSpace() const {
    return mode_ == CanvasRenderMode::ScreenSpaceCamera && worldCamera() ? DrawSpace::World
                                                                         : DrawSpace::Screen;
}

float Canvas::drawDepth() const {
    return drawSpace() == DrawSpace::World ? planeDistance_ : 0;
}

Matrix4 Canvas::screenToDrawSpace() const {
    return drawSpace() == DrawSpace::World ? worldCamera()->worldToScreenMatrix().inverse()
                                           : Matrix4::identity();
}

std::vector<Graphic*> Canvas::graphics() const {
    std::vector<Graphic*> found;
    collectGraphics(sceneObject(), *this, found);
    return found;
}

void Canvas::submit(DrawList& list) {
    for (Graphic* graphic : graphics()) {
        graphic->submit(list, *this);
    }
}

void Canvas::onEnable() {
    Runtime::current().system<UiEventSystem>().add(*this);
    Runtime::current().system<RenderSystem>().add(*this);
}

void Canvas::onDisable() {
    // findSystem can yield null, so a system that is absent is skipped.
    if (auto* events = Runtime::current().findSystem<UiEventSystem>()) {
        events->remove(*this);
    }
    if (auto* render = Runtime::current().findSystem<RenderSystem>()) {
        render->remove(*this);
    }
}

}  // namespace engine
