/*
 * Checks what mouse event components send to their listeners, and when they must stay silent.
 * Tests build sprites in code or load a scene, queue pointer input for a coming frame, step the
 * driver and compare the events heard. Capture, hover events and the filter are settings of the
 * scene's processor, whereas double clicks are switched on per component. Several listeners change
 * things in the middle of a dispatch, by switching capture off or destroying their object, and the
 * expected lists show where the sequence then ends.
 */
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "src/input/NoCollider.h"
#include "src/input/SpriteRendererMouseEvent.h"
#include "tests/src/input/PointerFixture.h"

namespace VeskUtils::Events::test {
namespace {

using Events = std::vector<std::string>;
using Types = std::vector<MouseEventType>;

class MouseEventComponentTest : public PointerFixture {};

// Click frames count from the first frame the test runs. They must not be empty and must ascend,
// because the last one decides how long the test runs.
struct DoubleClickCase {
    const char* name;
    bool hasDoubleClick;
    float timeScale;
    std::vector<int> clickFrames;  // 0.05 s each: frame 6 is 0.3 s after the first click
    Types clicks;
};

// Frames of 0.05 s, so that the click times are exact.
class DoubleClickTest : public PointerFixture, public testing::WithParamInterface<DoubleClickCase> {
protected:
    DoubleClickTest() : PointerFixture(0.05) {}
};

TEST_P(DoubleClickTest, SecondClicksWithinHalfASecondOfGameTimeAreDoubleClicks) {
    const DoubleClickCase& c = GetParam();
    auto& button = clickable("Button", {0, 0});
    button.hasDoubleClick = c.hasDoubleClick;
    Types clicks;
    button.MouseEvent.add([&](engine::Ref<engine::SceneObject>, MouseEventType type) {
        // DOWN and UP are dropped, so each expected list holds one entry per click.
        if (type == MouseEventType::CLICK || type == MouseEventType::DOUBLE_CLICK) {
            clicks.push_back(type);
        }
    });
    engine::Time::setTimeScale(c.timeScale);
    // Frame 0 of a case is the next frame to run, since the current one is already over.
    const std::int64_t start = engine::Time::frameCount() + 1;
    for (const int frame : c.clickFrames) {
        driver.input().at(start + frame).click(at({0, 0}));
    }
    // Runs one frame beyond the last click: for {0, 6, 9} that is 11 frames, offsets 0 to 10.
    driver.step(c.clickFrames.back() + 2);
    EXPECT_EQ(clicks, c.clicks);
}

constexpr auto CLICK = MouseEventType::CLICK;
constexpr auto DOUBLE = MouseEventType::DOUBLE_CLICK;

INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleClickTest,
    testing::Values(
        // 0.0 s, 0.3 s, 0.45 s: the window stays where the first click opened it.
        DoubleClickCase{"LaterClicksInTheWindow", true, 1, {0, 6, 9}, {CLICK, DOUBLE, DOUBLE}},
        DoubleClickCase{
            "AClickAfterTheWindowOpensANewOne", true, 1, {0, 12, 18}, {CLICK, CLICK, DOUBLE}},
        DoubleClickCase{"SwitchedOff", false, 1, {0, 6}, {CLICK, CLICK}},
        // 0.8 s of real time at half speed is 0.4 s of game time.
        DoubleClickCase{"GameTimeCounts", true, 0.5f, {0, 16}, {CLICK, DOUBLE}}),
    [](const auto& info) { return info.param.name; });

TEST_F(MouseEventComponentTest, WithCaptureOffNothingReachesTheComponentsNotEvenDirectCalls) {
    auto& button = clickable("Button", {0, 0});
    processor().setCaptureEvents(false);
    EXPECT_TRUE(console.contains("Setting captureEvents to: False"));

    button.dispatchMouse(MouseEventType::CLICK);
    driver.input().next().click(at({0, 0}));
    EXPECT_EQ(step(), Events{});
    EXPECT_EQ(heard, Events{});

    // The listener stayed registered while capture was off, so turning capture on again is enough
    // for the same click to be heard.
    processor().setCaptureEvents(true);
    EXPECT_TRUE(console.contains("Setting captureEvents to: True"));
    driver.input().next().click(at({0, 0}));
    EXPECT_EQ(step(), (Events{"Button:DOWN", "Button:UP", "Button:CLICK"}));
}

TEST_F(MouseEventComponentTest, AClickListenerThatSwitchesCaptureOffStopsThatFramesHoverEvents) {
    auto& button = clickable("Button", {0, 0});
    // With hover events on, this frame would normally end with an ENTER after the CLICK. The
    // listener switches capture off during CLICK, so the list stops there.
    processor().captureMouseMouveEvents = true;
    button.MouseEvent.add([this](engine::Ref<engine::SceneObject>, MouseEventType type) {
        if (type == MouseEventType::CLICK) {
            processor().setCaptureEvents(false);
        }
    });
    driver.input().next().click(at({0, 0}));
    EXPECT_EQ(step(), (Events{"Button:DOWN", "Button:UP", "Button:CLICK"}));
}

TEST_F(MouseEventComponentTest, AFilterHoldsBackTheComponentsItRefuses) {
    auto& button = clickable("Button", {0, 0});
    // Both components sit on one object and share its collider, so only the filter can tell them
    // apart. The second has its own list because it never went through listen().
    auto& second = button.sceneObject().addComponent<MouseEventSystem>();
    Types secondHeard;
    second.MouseEvent.add([&](engine::Ref<engine::SceneObject>, MouseEventType type) {
        secondHeard.push_back(type);
    });
    // A component gets events when the filter returns true for it. The lambda refers to a local of
    // this test, so it must not stay installed after the test ends.
    processor().setMouseEventFilter([&](engine::Component& target) { return &target == &second; });
    EXPECT_TRUE(console.contains("Adding mouse event filter, make sure to un-set this when done!"));

    driver.input().next().click(at({0, 0}));
    EXPECT_EQ(step(), Events{});
    EXPECT_EQ(secondHeard, (Types{MouseEventType::DOWN, MouseEventType::UP, CLICK}));

    processor().setMouseEventFilter(nullptr);
    driver.input().next().click(at({0, 0}));
    EXPECT_EQ(step(), (Events{"Button:DOWN", "Button:UP", "Button:CLICK"}));
}

TEST_F(MouseEventComponentTest, DisabledComponentsGetNothing) {
    clickable("Button", {0, 0}).setEnabled(false);
    driver.input().next().click(at({0, 0}));
    EXPECT_EQ(step(), Events{});
}

TEST_F(MouseEventComponentTest, AnObjectWithoutCollidersWarnsAndIsNeverHit) {
    // Neither object here is made by clickable(), which would otherwise have added the camera.
    addMainCamera();
    auto& plain = engine::SceneObject::create("Plain");
    listen(plain.addComponent<MouseEventSystem>());
    EXPECT_TRUE(console.contains("2D Collider not found(Plain)!"));

    auto& hidden = engine::SceneObject::create("Hidden");
    // This box spans -1 to 1 around the origin, right under the click, so it is the NoCollider
    // component that keeps the object from being hit.
    hidden.addComponent<engine::BoxCollider2D>().setSize({2, 2});
    hidden.addComponent<Interface::Android::NoCollider>();
    listen(hidden.addComponent<MouseEventSystem>());

    driver.input().next().click(at({0, 0}));
    EXPECT_EQ(step(), Events{});
}

TEST_F(MouseEventComponentTest, ListenersReceiveTheTargetTypeOrAnEmptyOneWhenItIsMissing) {
    auto& drawn = clickable("Drawn", {-2, 0});
    auto& drawnEvents = drawn.sceneObject().addComponent<SpriteRendererMouseEvent>();
    // Has a collider and can be clicked, but carries no SpriteRenderer, so its listener receives
    // an empty reference.
    auto& bare = engine::SceneObject::create("Bare");
    bare.transform().setPosition({2, 0, 0});
    bare.addComponent<engine::BoxCollider2D>().setSize({2, 2});
    auto& bareEvents = bare.addComponent<SpriteRendererMouseEvent>();
    std::vector<engine::SpriteRenderer*> targets;
    const auto record = [&](engine::Ref<engine::SpriteRenderer> target, MouseEventType type) {
        if (type == CLICK) {
            targets.push_back(target.get());
        }
    };
    drawnEvents.MouseEvent.add(record);
    bareEvents.MouseEvent.add(record);

    driver.input().next().click(at({-2, 0}));
    // The first click falls in the next frame and this one in the frame after it, so two steps
    // cover both and the targets come in that order.
    driver.input().after(2).click(at({2, 0}));
    step(2);
    EXPECT_EQ(targets, (std::vector<engine::SpriteRenderer*>{
                           drawn.sceneObject().getComponent<engine::SpriteRenderer>(), nullptr}));
}

TEST_F(MouseEventComponentTest, ADestroyedHoverTargetGetsNoExit) {
    auto& a = clickable("A", {-2, 0});
    clickable("B", {2, 0});
    processor().captureMouseMouveEvents = true;
    // The pointer is pressed and not released, so it still touches the screen when it moves to B
    // later.
    driver.input().next().press(at({-2, 0}));
    EXPECT_EQ(step(), (Events{"A:DOWN", "A:ENTER"}));

    a.destroyImmediate();
    driver.input().next().move(at({2, 0}));
    // B gets ENTER in the first frame and OVER in the second, each after PRESSED. An A:EXIT would
    // come before B:ENTER if A still existed.
    EXPECT_EQ(step(2), (Events{"B:PRESSED", "B:ENTER", "B:PRESSED", "B:OVER"}));
}

TEST_F(MouseEventComponentTest, AListenerMayDestroyItsObjectAtOnce) {
    auto& button = clickable("Button", {0, 0});
    processor().captureMouseMouveEvents = true;
    // This listener is added after the recording one from clickable(), which reads the name
    // through a reference to the object and so has to run first. Once the object is gone, neither
    // CLICK nor the hover ENTER follows.
    button.MouseEvent.add([](engine::Ref<engine::SceneObject> target, MouseEventType type) {
        if (type == MouseEventType::UP) {
            target->destroyImmediate();
        }
    });
    driver.input().next().click(at({0, 0}));
    EXPECT_EQ(step(), (Events{"Button:DOWN", "Button:UP"}));
}

TEST_F(MouseEventComponentTest, EveryNewSceneStartsWithItsOwnProcessorAtTheDefaults) {
    MouseEventProccessor& first = processor();
    EXPECT_EQ(first.sceneObject().name(), "MOUSE_EVENT_PROCCESSOR");
    EXPECT_TRUE(first.sceneObject().hidden());
    first.setCaptureEvents(false);
    first.captureMouseMouveEvents = true;

    load("SideBySide");
    // The processor is fetched anew because the earlier reference belongs to the scene that was
    // replaced. The click below also shows the hover default, as no ENTER follows CLICK.
    EXPECT_TRUE(processor().captureEvents());
    EXPECT_FALSE(processor().captureMouseMouveEvents);
    driver.input().next().click(at({-2, 0}));
    EXPECT_EQ(step(), (Events{"A:DOWN", "A:UP", "A:CLICK"}));
}

}  // namespace
}  // namespace VeskUtils::Events::test
