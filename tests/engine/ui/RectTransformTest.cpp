/*
 * Checks how anchors, pivot, position and size become a rectangle, in canvas units and in screen
 * pixels. Elements hang under the fixture's canvas, where a unit is a pixel until a reference
 * resolution is set. Results are read without stepping a frame, so the layout has to be current as
 * soon as a setter returns.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

class RectTransformTest : public UiFixture {};

struct LayoutCase {
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 anchoredPosition;
    Vector2 sizeDelta;
    Rect expected;  // on a 400 x 200 parent whose lower-left corner is at (100, 50)
};

// The size is the parent's span between the anchors plus sizeDelta: with margins, 400 - 20 = 380
// wide. The pivot lands at its own fraction of that span, shifted by anchoredPosition: there at x
// 300, so the left edge is 300 - 190 = 110. Pinned up, the top is 250 - 10 = 240 and the bottom
// 240 - 30 = 210.
TEST_F(RectTransformTest, AnchorsPivotPositionAndSizePlaceAnElementInItsParent) {
    SceneObject& parent = canvasObject.createChild("Panel");
    place(parent, {100, 50, 400, 200});
    SceneObject& child = parent.createChild("Child");
    RectTransform& rect = child.addComponent<RectTransform>();
    const std::vector<LayoutCase> cases{
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {280, 140, 40, 20}},
        {"moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -5}, {40, 20}, {290, 135, 40, 20}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {40, 20}, {460, 230, 40, 20}},
        {"pivot bottom left",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {40, 20},
         {300, 150, 40, 20}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50, 400, 200}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -10},
         {110, 55, 380, 190}},
        {"stretched across, pinned up",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, -10},
         {0, 30},
         {100, 210, 400, 30}},
        {"left half", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}, {100, 50, 200, 200}},
    };
    // One element serves all cases, so each case sets every value and nothing carries over from
    // the one before.
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        rect.setAnchors(c.anchorMin, c.anchorMax);
        rect.setPivot(c.pivot);
        rect.setAnchoredPosition(c.anchoredPosition);
        rect.setSizeDelta(c.sizeDelta);
        EXPECT_EQ(rect.canvasRect(), c.expected);
        EXPECT_EQ(rect.screenRect(), c.expected);
    }
}

TEST_F(RectTransformTest, AScaledParentScalesItsChildrenAboutItsPivot) {
    SceneObject& parent = canvasObject.createChild("Panel");
    RectTransform& panel = parent.addComponent<RectTransform>();
    panel.setSizeDelta({200, 100});  // centred on the canvas: (540, 310) to (740, 410)
    parent.transform().setLocalScale({2, 0.5f, 1});
    SceneObject& child = parent.createChild("Child");
    place(child, {0, 0, 50, 50});
    // Scaling about the centre (640, 360) makes 200 x 100 into 400 x 50, so the corner moves to
    // (440, 335).
    EXPECT_EQ(panel.canvasRect(), (Rect{440, 335, 400, 50}));
    EXPECT_EQ(child.getComponent<RectTransform>()->canvasRect(), (Rect{440, 335, 100, 25}));
    // Undoes the parent's scale: (460 - 440) / 2 = 10 and (340 - 335) / 0.5 = 10.
    EXPECT_EQ(child.getComponent<RectTransform>()->screenToLocal({460, 340}), (Vector2{10, 10}));
}

TEST_F(RectTransformTest, AReferenceResolutionScalesTheCanvasToTheScreenHeight) {
    canvas.setReferenceResolution({640, 360});
    // 720 / 360 = 2 pixels per canvas unit, so rectangles double on screen and screen points halve
    // on the canvas.
    EXPECT_EQ(canvas.scaleFactor(), 2);
    EXPECT_EQ(canvas.size(), (Vector2{640, 360}));
    SceneObject& image = imageAt(canvasObject, "Image", {10, 20, 30, 40});
    EXPECT_EQ(image.getComponent<RectTransform>()->screenRect(), (Rect{20, 40, 60, 80}));
    EXPECT_EQ(canvas.screenToCanvas({640, 360}), (Vector2{320, 180}));
}

TEST_F(RectTransformTest, TheCanvasObjectItselfCoversTheWholeCanvas) {
    RectTransform& own = canvasObject.addComponent<RectTransform>();
    // This size has no effect, because the canvas's own object takes its rectangle from the
    // canvas.
    own.setSizeDelta({5, 5});
    EXPECT_EQ(own.canvasRect(), (Rect{0, 0, 1280, 720}));
}

}  // namespace
}  // namespace engine::test
