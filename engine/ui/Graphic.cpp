#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::describe(Fields<Graphic>& f) {
    f.field("color", &Graphic::color_).field("raycastTarget", &Graphic::raycastTarget_);
}

RectTransform* Graphic::rectTransform() const {
    return getComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return sceneObject().getComponentInParent<Canvas>();
}

bool Graphic::raycast(Vector2 screen) const {
    const RectTransform* rect = rectTransform();
    return raycastTarget_ && isActiveAndEnabled() && rect && rect->containsScreenPoint(screen);
}

DrawItem Graphic::itemFor(const Canvas& canvas, Rect screenRect) {
    DrawItem item;
    item.color = color_ * tint_;
    item.layer = canvas.sortingLayer();
    item.order = canvas.sortingOrder();
    item.owner = this;
    const std::array<Vector2, 4> corners{
        Vector2{screenRect.x, screenRect.y}, Vector2{screenRect.xMax(), screenRect.y},
        Vector2{screenRect.xMax(), screenRect.yMax()}, Vector2{screenRect.x, screenRect.yMax()}};
    const Camera* camera =
        canvas.renderMode() == CanvasRenderMode::ScreenSpaceCamera ? canvas.worldCamera() : nullptr;
    item.space = camera ? DrawSpace::World : DrawSpace::Screen;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        item.corners[i] =
            camera
                ? camera->screenToWorldPoint({corners[i].x, corners[i].y, canvas.planeDistance()})
                : Vector3(corners[i]);
    }
    return item;
}

}  // namespace engine
