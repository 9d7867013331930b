/*
 * Supplies what concrete graphics share: finding their rectangle and canvas, testing pointer hits,
 * and building draw items. A subclass's submit can start from itemFor, which fills the common
 * state through baseItem and then places the four corners in the canvas's draw space.
 */
#include "engine/ui/Graphic.h"

#include <array>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::describe(Fields<Graphic>& f) {
    f.field("color", &Graphic::color_)
        .field("material", &Graphic::material_)
        .field("raycastTarget", &Graphic::raycastTarget_);
}

RectTransform* Graphic::rectTransform() const {
    return getComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return sceneObject().getComponentInParent<Canvas>();
}

// The rectangle is tested last, after the flags and the null check that a missing RectTransform
// needs.
bool Graphic::raycast(Vector2 screen) const {
    const RectTransform* rect = rectTransform();
    return raycastTarget_ && isActiveAndEnabled() && rect && rect->containsScreenPoint(screen);
}

DrawItem Graphic::baseItem(const Canvas& canvas) {
    DrawItem item;
    item.color = drawColor();
    item.useMaterial(material_.get());
    item.layer = canvas.sortingLayer();
    item.order = canvas.sortingOrder();
    item.owner = this;
    item.space = canvas.drawSpace();
    return item;
}

DrawItem Graphic::itemFor(const Canvas& canvas, Rect screenRect) {
    DrawItem item = baseItem(canvas);
    const Matrix4 toSpace = canvas.screenToDrawSpace();
    const float depth = canvas.drawDepth();
    // Corners run around the rectangle from its minimum x and y, not row by row. Each carries the
    // canvas depth as z, which the matrix needs to place it in front of a camera; for an overlay
    // the matrix is the identity.
    const std::array<Vector3, 4> corners{Vector3{screenRect.x, screenRect.y, depth},
                                         Vector3{screenRect.xMax(), screenRect.y, depth},
                                         Vector3{screenRect.xMax(), screenRect.yMax(), depth},
                                         Vector3{screenRect.x, screenRect.yMax(), depth}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        item.corners[i] = toSpace.multiplyPoint(corners[i]);
    }
    return item;
}

}  // namespace engine
