/*
 * Checks a slider in both directions: setting a value must move the handle and fill, and pressing
 * or dragging must set the value. The fixture builds the parts under the slider's object and
 * records its change events. Tests then script a pointer, step the driver part of the way, and
 * compare the value, the rectangles and the sequence of events.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

// A slider 400 wide at (100, 100): background, a fill area with its fill, a handle area with a
// 20 x 40 handle, all stretched over the slider.
class SliderTest : public UiFixture {
protected:
    SceneObject& object = imageAt(canvasObject, "Slider", {100, 100, 400, 40});
    // Initialised before changes exists, so makeSlider must not cause a change event after adding
    // its listener.
    Slider& slider = makeSlider();
    std::vector<float> changes;

    Slider& makeSlider() {
        Slider& s = object.addComponent<Slider>();
        SceneObject& fillArea = object.createChild("Fill Area");
        stretch(fillArea.addComponent<RectTransform>());
        SceneObject& fill = imageAt(fillArea, "Fill", {});
        stretch(*fill.getComponent<RectTransform>());
        SceneObject& handleArea = object.createChild("Handle Area");
        stretch(handleArea.addComponent<RectTransform>());
        SceneObject& handle = imageAt(handleArea, "Handle", {});
        RectTransform& handleRect = *handle.getComponent<RectTransform>();
        // Anchored across the full height, so the handle takes its 40 from the area, while its
        // width is a fixed 20. With the pivot in the middle, its centre marks the value.
        handleRect.setAnchors({0, 0}, {0, 1});
        handleRect.setPivot({0.5f, 0.5f});
        handleRect.setSizeDelta({20, 0});
        s.setFillRect(fill.getComponent<RectTransform>());
        s.setHandleRect(&handleRect);
        s.onValueChanged.add([this](float v) { changes.push_back(v); });
        return s;
    }
    static void stretch(RectTransform& rect) {
        rect.setAnchors({0, 0}, {1, 1});
        rect.setSizeDelta({0, 0});
        rect.setAnchoredPosition({0, 0});
    }
    Rect handle() const { return slider.handleRect()->screenRect(); }
    Rect fill() const { return slider.fillRect()->screenRect(); }
};

TEST_F(SliderTest, TheHandleAndFillSitWhereTheValuePutsThem) {
    slider.setRange(0, 10);
    struct Case {
        float value;
        float handleCentreX;
        float fillWidth;
    };
    // 2.5 out of 10 is a quarter of the 400 wide bar: the fill is 100 wide and the handle centre
    // is at 100 + 100 = 200. At either end half of the handle hangs over the bar.
    for (const Case& c : {Case{0, 100, 0}, Case{2.5f, 200, 100}, Case{10, 500, 400}}) {
        slider.setValue(c.value);
        EXPECT_FLOAT_EQ(handle().center().x, c.handleCentreX) << c.value;
        EXPECT_FLOAT_EQ(handle().width, 20);
        EXPECT_FLOAT_EQ(handle().height, 40);
        EXPECT_FLOAT_EQ(fill().x, 100);
        EXPECT_FLOAT_EQ(fill().width, c.fillWidth) << c.value;
    }
}

TEST_F(SliderTest, ValuesStayInTheRangeAndRoundWithWholeNumbers) {
    slider.setRange(-1, 1);
    slider.setValue(5);
    EXPECT_EQ(slider.value(), 1);
    slider.setValue(-5);
    EXPECT_EQ(slider.value(), -1);
    // The current value of -1 lies outside the new range and is pulled up to 0, which is reported
    // as a change: the third entry below.
    slider.setRange(0, 10);
    slider.setWholeNumbers(true);
    slider.setValue(3.6f);
    EXPECT_EQ(slider.value(), 4);
    EXPECT_EQ(slider.normalizedValue(), 0.4f);
    EXPECT_EQ(changes, (std::vector<float>{1, -1, 0, 4}));
    slider.setValueWithoutNotify(7);
    // The quiet setter has already stored 7, so this is no change and raises no event.
    slider.setValue(7);
    EXPECT_EQ(changes.size(), 4u);
}

TEST_F(SliderTest, APressOnTheBarJumpsThereAndDraggingFollowsThePointer) {
    slider.setRange(0, 100);
    // The press at x 200 takes the first frame, then the pointer moves 50 pixels in each of four
    // frames. That is an eighth of the bar, or 12.5 in value, per frame; the shift in y has no
    // effect.
    driver.input().next().drag({200, 120}, {400, 130}, 4);
    driver.step();
    EXPECT_FLOAT_EQ(slider.value(), 25);
    EXPECT_TRUE(slider.isDragging());
    driver.step(2);
    EXPECT_FLOAT_EQ(slider.value(), 50);
    // Reaches the end of the drag at x 400, where the release also ends isDragging().
    driver.step(2);
    EXPECT_FLOAT_EQ(slider.value(), 75);
    EXPECT_FALSE(slider.isDragging());
    EXPECT_EQ(changes, (std::vector<float>{25, 37.5f, 50, 62.5f, 75}));
}

TEST_F(SliderTest, DraggingPastTheEndsStopsAtTheEnds) {
    // The bar ends at x 500 and starts at x 100, so both drags leave it and the value is held at 1
    // and 0.
    driver.input().next().drag({300, 120}, {900, 120}, 2);
    driver.step(3);
    EXPECT_EQ(slider.value(), 1);
    driver.input().next().drag({300, 120}, {-50, 120}, 2);
    driver.step(3);
    EXPECT_EQ(slider.value(), 0);
}

TEST_F(SliderTest, APressOnTheHandleKeepsTheValueUntilItMoves) {
    slider.setValue(0.5f);  // handle centre at 300
    // Drops the entry made by setValue, so that only changes from the drag are counted.
    changes.clear();
    // The handle spans x 290 to 310, so this press is on it, 5 pixels off its centre. That offset
    // is kept: 40 pixels of movement add 0.1, giving 0.6, where jumping to the pointer would give
    // 0.6125.
    driver.input().next().drag({305, 120}, {345, 120}, 1);
    driver.step();
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    driver.step();
    EXPECT_FLOAT_EQ(slider.value(), 0.6f);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(SliderTest, OtherDirectionsRunTheValueTheirWay) {
    struct Case {
        Slider::Direction direction;
        Vector2 press;
        float value;
    };
    // From the right, x 200 is 300 of 400 pixels along, or 0.75. Vertically the bar runs from y
    // 100 to 140, so y 110 is a quarter up and three quarters down.
    for (const Case& c : {Case{Slider::Direction::RightToLeft, {200, 120}, 0.75f},
                          Case{Slider::Direction::BottomToTop, {300, 110}, 0.25f},
                          Case{Slider::Direction::TopToBottom, {300, 110}, 0.75f}}) {
        slider.setDirection(c.direction);
        clickAt(c.press);
        EXPECT_FLOAT_EQ(slider.value(), c.value) << enumName(c.direction);
    }
    slider.setDirection(Slider::Direction::RightToLeft);
    slider.setValue(0.25f);
    // Run from the right, a quarter fills x 400 to 500, and the handle sits at the fill's left
    // edge.
    EXPECT_FLOAT_EQ(fill().x, 400);
    EXPECT_FLOAT_EQ(fill().width, 100);
    EXPECT_FLOAT_EQ(handle().center().x, 400);
}

TEST_F(SliderTest, ASliderThatIsNotInteractableCannotBeMoved) {
    slider.setInteractable(false);
    driver.input().next().drag({200, 120}, {400, 120}, 2);
    driver.step(3);
    EXPECT_EQ(slider.value(), 0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(SliderTest, ATouchDragMovesItToo) {
    driver.input().next().touchBegin(1, {200, 120});
    // The finger ends 200 pixels along the 400 wide bar, hence 0.5. A touch also selects the
    // slider, as a mouse press selects a widget.
    driver.input().after(2).touchMove(1, {300, 120});
    driver.input().after(3).touchEnd(1, {300, 120});
    driver.step(3);
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    EXPECT_EQ(events().selected(), &object);
}

}  // namespace
}  // namespace engine::test
