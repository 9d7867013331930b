/*
 * Draws a two-coloured frame around a screen rectangle on a canvas of its own. The objects are
 * built at the first showAround and kept in ring_; later calls only activate, move and resize
 * them, and hiding deactivates them. The bright bars lie within wider dark ones, so a dark edge
 * shows on both sides of them.
 */
#include "src/input/FocusRing.h"

#include <array>

#include "engine/core/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace VeskUtils::Events {

namespace {

// Above every canvas of the product.
constexpr int kSortingOrder = 32000;
// Distance from the target to the bright bars; the dark edge reaches kEdge into it.
constexpr float kGap = 6;
constexpr float kBar = 6;
constexpr float kEdge = 2;
const engine::Color kBright{1, 0.8f, 0, 1};
const engine::Color kDark{0.1f, 0.06f, 0.19f, 1};

// One bar of the frame along a side of the parent's rectangle: anchors and pivot put it there,
// `size` is its thickness across (width for a side bar, height for a top or bottom bar).
void bar(engine::SceneObject& parent, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
         engine::Vector2 pivot, engine::Vector2 size, engine::Color color) {
    engine::SceneObject& object = parent.createChild("Bar");
    auto& rect = object.addComponent<engine::RectTransform>();
    rect.setAnchors(anchorMin, anchorMax);
    rect.setPivot(pivot);
    rect.setAnchoredPosition({0, 0});
    rect.setSizeDelta(size);
    auto& image = object.addComponent<engine::Image>();
    image.setColor(color);
    // The bars must not catch pointer events meant for what lies beneath them.
    image.setRaycastTarget(false);
}

void frame(engine::SceneObject& parent, float thickness, engine::Color color) {
    // Each bar is stretched along its side by the anchors, so its size there is 0, and the pivot
    // on that side makes its thickness grow inwards. The four calls are top, bottom, left and
    // right.
    bar(parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, thickness}, color);
    bar(parent, {0, 0}, {1, 0}, {0.5f, 0}, {0, thickness}, color);
    bar(parent, {0, 0}, {0, 1}, {0, 0.5f}, {thickness, 0}, color);
    bar(parent, {1, 0}, {1, 1}, {1, 0.5f}, {thickness, 0}, color);
}

}  // namespace

engine::SceneObject& FocusRing::ring() {
    // The Ref is tested each time, so a ring that has been destroyed is built anew.
    if (ring_) {
        return *ring_;
    }
    engine::SceneObject& root = engine::SceneObject::create(kObjectName);
    root.setHidden(true);
    auto& canvas = root.addComponent<engine::Canvas>();
    canvas.setSortingOrder(kSortingOrder);
    engine::SceneObject& outline = root.createChild("Outline");
    auto& rect = outline.addComponent<engine::RectTransform>();
    // Anchors and pivot all at the lower left corner make the anchored position the frame's corner
    // in canvas units, as showAround needs.
    rect.setAnchors({0, 0}, {0, 0});
    rect.setPivot({0, 0});
    // The bright bar plus an edge on either side: 6 + 2 * 2 = 10.
    frame(outline, kBar + 2 * kEdge, kDark);
    engine::SceneObject& inner = outline.createChild("Inner");
    auto& innerRect = inner.addComponent<engine::RectTransform>();
    innerRect.setAnchors({0, 0}, {1, 1});
    // Stretched over the outline but 4 units smaller in each direction, which insets the bright
    // frame by kEdge per side.
    innerRect.setSizeDelta({-2 * kEdge, -2 * kEdge});
    frame(inner, kBar, kBright);
    ring_ = root;
    return root;
}

void FocusRing::showAround(const engine::Rect& screenRect) {
    engine::SceneObject& root = ring();
    root.setActive(true);
    auto* outline = root.find("Outline")->getComponent<engine::RectTransform>();
    // 6 + 6 + 2 = 14 on each side: a target at x 100 with width 50 gets an outline at 86 with
    // width 78. The dark bars then cover 4 to 14 units from the target and the bright ones 6 to
    // 12.
    const float grow = kGap + kBar + kEdge;
    // The overlay canvas has one unit per pixel.
    outline->setAnchoredPosition({screenRect.x - grow, screenRect.y - grow});
    outline->setSizeDelta({screenRect.width + 2 * grow, screenRect.height + 2 * grow});
}

void FocusRing::hide() {
    // Hiding before anything was shown builds nothing.
    if (ring_) {
        ring_->setActive(false);
    }
}

bool FocusRing::shown() const {
    return ring_ && ring_->activeSelf();
}

}  // namespace VeskUtils::Events
