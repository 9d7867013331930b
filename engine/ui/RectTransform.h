#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Fields.h"

namespace engine {

class Canvas;

// The rectangle of a UI element on its canvas. Its anchors are fractions of the parent's
// rectangle (the whole canvas for a child of the canvas's object): equal anchors pin a point,
// different ones stretch with the parent. The pivot, a fraction of the element's own rectangle,
// sits at the anchors' point moved by the anchored position; the size delta is the size beyond
// the anchors' span. Units are canvas units; the object's scale (x, y) scales the element about
// its pivot, children included.
class RectTransform final : public Component {
public:
    static void describe(Fields<RectTransform>& f);

    Vector2 anchorMin() const noexcept { return anchorMin_; }
    void setAnchorMin(Vector2 anchor) noexcept { anchorMin_ = anchor; }
    Vector2 anchorMax() const noexcept { return anchorMax_; }
    void setAnchorMax(Vector2 anchor) noexcept { anchorMax_ = anchor; }
    // Both anchors at once.
    void setAnchors(Vector2 min, Vector2 max) noexcept;
    Vector2 pivot() const noexcept { return pivot_; }
    void setPivot(Vector2 pivot) noexcept { pivot_ = pivot; }
    Vector2 anchoredPosition() const noexcept { return anchoredPosition_; }
    void setAnchoredPosition(Vector2 position) noexcept { anchoredPosition_ = position; }
    Vector2 sizeDelta() const noexcept { return sizeDelta_; }
    void setSizeDelta(Vector2 size) noexcept { sizeDelta_ = size; }

    // The element's rectangle in its own units, with the pivot at (0, 0).
    Rect rect() const;
    // The rectangle on the canvas, in canvas units from the canvas's lower-left corner.
    Rect canvasRect() const;
    // The rectangle on the screen, in pixels from its lower-left corner.
    Rect screenRect() const;
    bool containsScreenPoint(Vector2 screen) const;
    // How many canvas units one of the element's own units covers: the scales of it and its
    // ancestors.
    Vector2 canvasScale() const { return placement().scale; }
    // A screen point in the element's own units (as rect() is given).
    Vector2 screenToLocal(Vector2 screen) const;

    // The canvas this element is drawn on: the nearest one among its object and the ancestors.
    Canvas* canvas() const;

private:
    // Canvas point = origin + scale * local point.
    struct Placement {
        Vector2 origin;
        Vector2 scale{1, 1};
        Rect local;
    };
    Placement placement() const;
    static Placement placementOf(const class SceneObject& object);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
