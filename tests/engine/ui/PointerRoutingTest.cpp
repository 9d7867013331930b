/*
 * Checks how mouse and touch input reaches widgets and what scene objects then see of it. Tests
 * place buttons, script input for coming frames, step the driver as far as the script reaches, and
 * compare a shared log that click listeners and a scene component append to. The order of the log
 * matters: it shows which widget took a press and that the UI ran before the scene. Other tests
 * read the hover, press and selection state from the event system between steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

// A scene object's behaviour that reacts to presses the UI did not take, as a scene's pointer
// processing would.
class ScenePointer final : public Component {
public:
    // Must be set before the first frame with a press, since update() uses it without a check.
    std::vector<std::string>* log = nullptr;

protected:
    void update() override {
        if (!Input::getMouseButtonDown(0)) {
            return;
        }
        // By the time components update, the event system has already handled this frame's press,
        // so null means that no widget took it.
        const SceneObject* widget = UiEventSystem::current().pressedWidget();
        log->push_back(widget ? "scene saw a press on " + widget->name() : "scene press");
    }
};

class PointerRoutingTest : public UiFixture {
protected:
    std::vector<std::string> log;

    Button& buttonAt(SceneObject& parent, const std::string& name, Rect where) {
        Button& button = imageAt(parent, name, where).addComponent<Button>();
        // Captures the name by value, because the parameter is a reference that may be gone when a
        // click comes.
        button.onClick.add([this, name] { log.push_back(name + " clicked"); });
        return button;
    }
};

TEST_F(PointerRoutingTest, AScriptedPressAndReleaseReachesAButton) {
    buttonAt(canvasObject, "Play", {100, 100, 200, 80});
    clickAt({150, 120});
    EXPECT_EQ(log, (std::vector<std::string>{"Play clicked"}));
    // Holding for five frames between press and release still makes one click.
    clickAt({150, 120}, 5);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(PointerRoutingTest, AClickNeedsThePressAndTheReleaseOnTheButton) {
    buttonAt(canvasObject, "Play", {100, 100, 200, 80});
    struct Case {
        const char* name;
        Vector2 press;
        Vector2 release;
        bool clicked;
    };
    // The button spans x 100 to 300 and y 100 to 180. The last case presses and releases on two
    // opposite corners, so the edges count as inside.
    for (const Case& c : {Case{"inside", {110, 110}, {290, 170}, true},
                          Case{"released outside", {110, 110}, {400, 110}, false},
                          Case{"pressed outside", {400, 110}, {110, 110}, false},
                          Case{"on the edge", {100, 100}, {300, 180}, true}}) {
        SCOPED_TRACE(c.name);
        log.clear();
        driver.input().next().press(c.press);
        // The release falls on the third frame from now, the last one that step(3) runs.
        driver.input().after(3).release(c.release);
        driver.step(3);
        EXPECT_EQ(log.size(), c.clicked ? 1u : 0u);
    }
}

TEST_F(PointerRoutingTest, AButtonThatIsNotInteractableOrIsInactiveIgnoresClicks) {
    Button& button = buttonAt(canvasObject, "Play", {100, 100, 200, 80});
    button.setInteractable(false);
    clickAt({150, 120});
    button.setInteractable(true);
    button.sceneObject().setActive(false);
    clickAt({150, 120});
    EXPECT_TRUE(log.empty());
    // The same point clicks again once the button is active and interactable, which shows that the
    // state, not the position, silenced the earlier clicks.
    button.sceneObject().setActive(true);
    clickAt({150, 120});
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(PointerRoutingTest, TheTopmostWidgetTakesThePress) {
    buttonAt(canvasObject, "Below", {100, 100, 200, 80});
    buttonAt(canvasObject, "Above", {150, 100, 200, 80});
    SceneObject& second = SceneObject::create("Second canvas");
    Canvas& top = second.addComponent<Canvas>();
    top.setSortingOrder(5);
    buttonAt(second, "Dialog", {280, 100, 100, 80});
    SceneObject& third = SceneObject::create("Third canvas");
    third.addComponent<Canvas>().setSortingOrder(-1);
    buttonAt(third, "Backdrop", {0, 0, 1280, 720});
    // Only Below and the Backdrop lie at x 120, and the Backdrop's canvas has the lowest order. At
    // 200 Above wins over Below as the later sibling. At 300 Dialog wins through its canvas order
    // of 5. At (800, 600) nothing but the Backdrop is left.
    clickAt({120, 120});
    clickAt({200, 120});
    clickAt({300, 120});
    clickAt({800, 600});
    EXPECT_EQ(log, (std::vector<std::string>{"Below clicked", "Above clicked", "Dialog clicked",
                                             "Backdrop clicked"}));
}

TEST_F(PointerRoutingTest, AnImageThatTakesNoHitsLetsThePressThrough) {
    buttonAt(canvasObject, "Play", {100, 100, 200, 80});
    SceneObject& label = imageAt(canvasObject, "Label", {100, 100, 200, 80});
    label.getComponent<Image>()->setRaycastTarget(false);
    imageAt(canvasObject, "Cover", {250, 100, 50, 80});  // takes hits, handles nothing
    clickAt({150, 120});
    // Cover spans x 250 to 300 and takes this press, so Play logs nothing even though Cover has no
    // handler.
    clickAt({260, 120});
    EXPECT_EQ(log, (std::vector<std::string>{"Play clicked"}));
}

TEST_F(PointerRoutingTest, ThePointerReachesTheUiBeforeSceneObjects) {
    buttonAt(canvasObject, "Play", {100, 100, 200, 80});
    SceneObject::create("Piece").addComponent<ScenePointer>().log = &log;
    // Press and release share one frame here. The click is logged first, and pressedWidget() still
    // names Play when the component updates.
    clickAt({150, 120});
    clickAt({700, 500});
    EXPECT_EQ(log, (std::vector<std::string>{"Play clicked", "scene saw a press on Play",
                                             "scene press"}));
}

TEST_F(PointerRoutingTest, TheUiTellsWhetherThePointerIsOverAWidget) {
    buttonAt(canvasObject, "Play", {100, 100, 200, 80});
    driver.input().next().move({150, 150});
    driver.step();
    EXPECT_TRUE(events().isPointerOverWidget());
    EXPECT_EQ(events().widgetUnderPointer()->name(), "Play");
    // Hovering alone does not count as a press.
    EXPECT_EQ(events().pressedWidget(), nullptr);
    driver.input().next().move({900, 150});
    driver.step();
    EXPECT_FALSE(events().isPointerOverWidget());
}

TEST_F(PointerRoutingTest, ThePressedWidgetIsKnownUntilTheFrameOfTheRelease) {
    buttonAt(canvasObject, "Play", {100, 100, 200, 80});
    driver.input().next().press({150, 150});
    driver.input().after(3).release({900, 150});
    // Stops on the frame of the release itself. The pressed widget is still known there, so
    // components can ask for it, while the hover has already moved off with the pointer; the next
    // step clears the press.
    driver.step(3);
    EXPECT_EQ(events().pressedWidget()->name(), "Play");
    EXPECT_FALSE(events().isPointerOverWidget());
    driver.step();
    EXPECT_EQ(events().pressedWidget(), nullptr);
}

TEST_F(PointerRoutingTest, ATouchTapClicksLikeTheMouse) {
    buttonAt(canvasObject, "Play", {100, 100, 200, 80});
    driver.input().next().touchBegin(4, {150, 150});
    driver.input().after(2).touchEnd(4, {150, 150});
    driver.step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Play clicked"}));
    // The lifted finger no longer hovers anything.
    driver.step();
    EXPECT_FALSE(events().isPointerOverWidget());
}

TEST_F(PointerRoutingTest, APressSelectsTheWidgetAndAPressElsewhereDeselects) {
    Button& button = buttonAt(canvasObject, "Play", {100, 100, 200, 80});
    clickAt({150, 150});
    EXPECT_EQ(events().selected(), &button.sceneObject());
    EXPECT_TRUE(button.isSelected());
    // Nothing lies at this point, and a press on empty screen clears the selection.
    clickAt({900, 150});
    EXPECT_EQ(events().selected(), nullptr);
}

TEST_F(PointerRoutingTest, TheButtonTintsItsGraphicByState) {
    Button& button = buttonAt(canvasObject, "Play", {100, 100, 200, 80});
    const Image& image = *button.sceneObject().getComponent<Image>();
    driver.input().next().move({150, 150});
    driver.step();
    EXPECT_EQ(button.state(), Selectable::State::Highlighted);
    EXPECT_EQ(image.tint(), button.colors().highlightedColor);
    driver.input().next().press({150, 150});
    driver.step();
    EXPECT_EQ(image.tint(), button.colors().pressedColor);
    // Released away from the button, so it is no longer highlighted, but the press has selected it
    // and that state shows.
    driver.input().next().release({900, 150});
    driver.step();
    EXPECT_EQ(button.state(), Selectable::State::Selected);
    button.setInteractable(false);
    // The tint changes as soon as the setter returns, with no step between. It is kept apart from
    // the image's own colour, which stays white.
    EXPECT_EQ(image.tint(), button.colors().disabledColor);
    EXPECT_EQ(image.color(), Color::white());
}

TEST_F(PointerRoutingTest, AListenerThatFailsIsReportedAndTheFrameGoesOn) {
    Button& button = buttonAt(canvasObject, "Play", {100, 100, 200, 80});
    button.onClick.add([] { throw std::runtime_error("listener failed"); });
    clickAt({150, 150});
    EXPECT_TRUE(driver.logContains("listener failed"));
    // The logging listener from buttonAt was added first and has its entry; the exception from the
    // second one does not escape the step.
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(PointerRoutingTest, AButtonDestroyedByItsOwnClickIsNoTrouble) {
    Button& button = buttonAt(canvasObject, "Close", {100, 100, 200, 80});
    // Destroys the button while its own onClick is still running. The captured reference is dead
    // afterwards, so the second click must reach no listener, and the log stays at one entry.
    button.onClick.add([&button] { button.sceneObject().destroyImmediate(); });
    clickAt({150, 150});
    clickAt({150, 150});
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
}  // namespace engine::test
