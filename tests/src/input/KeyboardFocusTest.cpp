/*
 * Drives keyboard focus from queued key presses and checks which object holds it and what a
 * confirming key does. The fixture puts a canvas into the running scene and asks for the keyboard
 * focus object; each test then adds buttons, sprites or a slider. Keys go into the driver's input
 * for a coming frame and take effect only when the driver steps, so focus is read after stepping.
 * Button clicks are collected in their own list, while sprite events arrive through the listener
 * list of the base fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "src/input/ArrowKeysTaken.h"
#include "src/input/Focusable.h"
#include "src/input/KeyboardFocus.h"
#include "tests/src/input/PointerFixture.h"

namespace VeskUtils::Events::test {
namespace {

using engine::KeyCode;

class KeyboardFocusTest : public PointerFixture {
protected:
    // The base class, and with it the driver, is built before this member, so the object is
    // created with the engine already set up.
    engine::SceneObject& ui = engine::SceneObject::create("UI");
    std::vector<std::string> clicks;

    KeyboardFocusTest() {
        ui.addComponent<engine::Canvas>();
        KeyboardFocus::ensure();
    }
    // A UI button with its lower-left corner and size in screen pixels.
    engine::Button& button(const std::string& name, engine::Rect where) {
        // Anchors and pivot are all at the lower-left corner, which makes the anchored position
        // and size delta plain screen pixels: {100, 600, 100, 60} spans x 100 to 200 and y 600 to
        // 660.
        engine::SceneObject& object = ui.createChild(name);
        auto& rect = object.addComponent<engine::RectTransform>();
        rect.setAnchors({0, 0}, {0, 0});
        rect.setPivot({0, 0});
        rect.setAnchoredPosition({where.x, where.y});
        rect.setSizeDelta({where.width, where.height});
        object.addComponent<engine::Image>();
        auto& made = object.addComponent<engine::Button>();
        // The name is captured by value because the parameter may refer to a temporary string that
        // is gone long before the click comes.
        made.onClick.add([this, name] { clicks.push_back(name); });
        return made;
    }
    // Shift goes down a frame before the key and comes up a frame after it, so it is held for the
    // whole tap. A plain press takes two frames and one with shift takes three.
    void press(KeyCode key, bool withShift = false) {
        if (withShift) {
            driver.input().next().keyDown(KeyCode::LeftShift);
            driver.step();
        }
        driver.input().next().tapKey(key);
        driver.step();
        if (withShift) {
            driver.input().next().keyUp(KeyCode::LeftShift);
        }
        driver.step();
    }
    // An empty string stands both for no current focus object and for a focus object with nothing
    // focused.
    std::string focused() {
        const auto* focus = KeyboardFocus::current();
        return focus && focus->focused() ? focus->focused()->name() : "";
    }
    std::vector<std::string> order() {
        std::vector<std::string> names;
        for (const Focusable& f : findFocusables()) {
            names.push_back(f.object->name());
        }
        return names;
    }
};

TEST_F(KeyboardFocusTest, TabGoesThroughWhatTakesClicksInReadingOrder) {
    // Y counts upwards from the bottom of the screen, so Left and Right come first and Bottom
    // last. Off is missing because it is not interactable. Covered is missing because Cover, at x
    // 690 to 810 and y 290 to 370, hides all of its x 700 to 800 and y 300 to 360.
    button("Right", {900, 600, 100, 60});
    button("Left", {100, 610, 100, 60});
    button("Bottom", {500, 100, 100, 60});
    button("Off", {500, 300, 100, 60}).setInteractable(false);
    engine::Button& covered = button("Covered", {700, 300, 100, 60});
    button("Cover", {690, 290, 120, 80});  // drawn later, over it
    static_cast<void>(covered);
    clickable("Sprite", {0, 0});  // the middle of the screen, under nothing
    EXPECT_EQ(order(), (std::vector<std::string>{"Left", "Right", "Sprite", "Cover", "Bottom"}));
    EXPECT_EQ(focused(), "");
    press(KeyCode::Tab);
    EXPECT_EQ(focused(), "Left");
    press(KeyCode::Tab);
    // Down moves on like Tab, here from Right to Sprite; further below, Up and Left move back like
    // Tab with shift.
    press(KeyCode::DownArrow);
    EXPECT_EQ(focused(), "Sprite");
    press(KeyCode::Tab, true);
    EXPECT_EQ(focused(), "Right");
    press(KeyCode::UpArrow);
    press(KeyCode::LeftArrow);
    EXPECT_EQ(focused(), "Bottom");  // round from the first to the last
    EXPECT_NE(driver.runtime().scenes().activeScene().find(FocusRing::kObjectName), nullptr);
}

TEST_F(KeyboardFocusTest, EnterClicksTheFocusedObjectThroughThePointer) {
    button("Play", {100, 600, 100, 60});
    clickable("Sprite", {0, 0});
    press(KeyCode::Tab);
    press(KeyCode::Return);
    driver.step(2);
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
    press(KeyCode::Tab);
    EXPECT_EQ(focused(), "Sprite");
    heard.clear();
    driver.input().next().tapKey(KeyCode::Space);
    const auto events = step(4);
    EXPECT_EQ(events, (std::vector<std::string>{"Sprite:DOWN", "Sprite:UP", "Sprite:CLICK"}));
    // The count is still one, so the space key reached the sprite without clicking Play a second
    // time.
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(KeyboardFocusTest, SpritesTakePartOnlyWhileTheSceneTakesPointerEvents) {
    clickable("Sprite", {0, 0});
    EXPECT_EQ(order(), std::vector<std::string>{"Sprite"});
    processor().setCaptureEvents(false);
    EXPECT_TRUE(order().empty());
    press(KeyCode::Tab);
    EXPECT_EQ(focused(), "");
}

TEST_F(KeyboardFocusTest, ArrowsMoveAFocusedSlidersValue) {
    engine::SceneObject& object = ui.createChild("Volume");
    auto& rect = object.addComponent<engine::RectTransform>();
    rect.setSizeDelta({300, 30});
    object.addComponent<engine::Image>();
    auto& slider = object.addComponent<engine::Slider>();
    slider.setValue(0.5f);
    press(KeyCode::Tab);
    press(KeyCode::RightArrow);
    press(KeyCode::RightArrow);
    // Each arrow press moves the value by 0.1: two to the right take 0.5 to 0.7, and one to the
    // left takes it back to 0.6.
    EXPECT_FLOAT_EQ(slider.value(), 0.7f);
    press(KeyCode::LeftArrow);
    EXPECT_FLOAT_EQ(slider.value(), 0.6f);
    press(KeyCode::Return);
    driver.step(2);
    EXPECT_FLOAT_EQ(slider.value(), 0.6f);
    EXPECT_EQ(focused(), "Volume");
}

TEST_F(KeyboardFocusTest, AnArrowSteeredSceneKeepsItsArrowsAndAPointerPressHidesTheRing) {
    button("A", {100, 600, 100, 60});
    button("B", {300, 600, 100, 60});
    // With this component in the scene the right arrow leaves the focus on A, while Tab still
    // moves it to B.
    engine::SceneObject::create("Game").addComponent<ArrowKeysTaken>();
    press(KeyCode::Tab);
    press(KeyCode::RightArrow);
    EXPECT_EQ(focused(), "A");
    press(KeyCode::Tab);
    EXPECT_EQ(focused(), "B");
    // The point lies outside both buttons, so the press clears the focus without adding to the
    // clicks.
    driver.input().next().click({1000, 100});
    driver.step(2);
    EXPECT_EQ(focused(), "");
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
}  // namespace VeskUtils::Events::test
