/*
 * Computes where an element lies by walking up its parents each time it is asked; nothing is
 * cached, so the setters have nothing to invalidate. placement() gets its parent's result from
 * placementOf(), which recurses until it meets a Canvas, whose space starts at (0, 0) with scale
 * 1. The rectangle queries and screenToLocal() then convert that one result to canvas, screen or
 * local units.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::describe(Fields<RectTransform>& f) {
    f.field("anchorMin", &RectTransform::anchorMin_)
        .field("anchorMax", &RectTransform::anchorMax_)
        .field("pivot", &RectTransform::pivot_)
        .field("anchoredPosition", &RectTransform::anchoredPosition_)
        .field("sizeDelta", &RectTransform::sizeDelta_);
}

void RectTransform::setAnchors(Vector2 min, Vector2 max) noexcept {
    anchorMin_ = min;
    anchorMax_ = max;
}

Canvas* RectTransform::canvas() const {
    return sceneObject().getComponentInParent<Canvas>();
}

// A Canvas is tested before a RectTransform, so it ends the walk even when its object has both. An
// object with neither is skipped and its scale is not applied.
RectTransform::Placement RectTransform::placementOf(const SceneObject& object) {
    if (const auto* canvas = object.getComponent<Canvas>()) {
        const Vector2 size = canvas->size();
        return {{}, {1, 1}, {0, 0, size.x, size.y}};
    }
    if (const auto* element = object.getComponent<RectTransform>()) {
        return element->placement();
    }
    if (const SceneObject* parent = object.parent()) {
        return placementOf(*parent);
    }
    return {};
}

RectTransform::Placement RectTransform::placement() const {
    // This cannot recurse forever: placementOf() takes its Canvas branch and does not call back
    // here.
    if (sceneObject().getComponent<Canvas>()) {
        return placementOf(sceneObject());
    }
    const SceneObject* parentObject = sceneObject().parent();
    const Placement parent = parentObject ? placementOf(*parentObject) : Placement{};
    const Rect& p = parent.local;
    // With a parent spanning -100 to 100, anchors 0.25 and 0.75 give x0 = -50 and x1 = 50; a size
    // delta of 20 then makes the width 120.
    const float x0 = p.x + anchorMin_.x * p.width;
    const float x1 = p.x + anchorMax_.x * p.width;
    const float y0 = p.y + anchorMin_.y * p.height;
    const float y1 = p.y + anchorMax_.y * p.height;
    const Vector2 size{x1 - x0 + sizeDelta_.x, y1 - y0 + sizeDelta_.y};
    const Vector2 pivotInParent{x0 + (x1 - x0) * pivot_.x + anchoredPosition_.x,
                                y0 + (y1 - y0) * pivot_.y + anchoredPosition_.y};
    const Vector3 ownScale = transform().localScale();
    Placement placed;
    placed.origin =
        parent.origin + Vector2{parent.scale.x * pivotInParent.x, parent.scale.y * pivotInParent.y};
    placed.scale = {parent.scale.x * ownScale.x, parent.scale.y * ownScale.y};
    placed.local = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    return placed;
}

Rect RectTransform::rect() const {
    return placement().local;
}

Rect RectTransform::canvasRect() const {
    const Placement p = placement();
    const float x0 = p.origin.x + p.scale.x * p.local.x;
    const float x1 = p.origin.x + p.scale.x * p.local.xMax();
    const float y0 = p.origin.y + p.scale.y * p.local.y;
    const float y1 = p.origin.y + p.scale.y * p.local.yMax();
    // A negative scale swaps the edges, so they are sorted: origin 10, scale -1 and local 0 to 20
    // give x = -10, width 20.
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

Rect RectTransform::screenRect() const {
    const Canvas* c = canvas();
    if (!c) {
        return canvasRect();
    }
    return c->canvasToScreen(canvasRect());
}

bool RectTransform::containsScreenPoint(Vector2 screen) const {
    return screenRect().contains(screen);
}

Vector2 RectTransform::screenToLocal(Vector2 screen) const {
    const Canvas* c = canvas();
    const Vector2 onCanvas = c ? c->screenToCanvas(screen) : screen;
    const Placement p = placement();
    // An axis scaled to zero has no inverse; every point on it maps to the pivot, 0.
    const auto unscale = [](float value, float scale) { return scale == 0 ? 0 : value / scale; };
    return {unscale(onCanvas.x - p.origin.x, p.scale.x),
            unscale(onCanvas.y - p.origin.y, p.scale.y)};
}

}  // namespace engine
