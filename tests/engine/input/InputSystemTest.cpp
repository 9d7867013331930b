/*
 * Scripts pointer, touch, key and text actions on a HeadlessDriver, steps it frame by frame, and
 * checks what the static Input queries report after each step. Scripted frames are counted by
 * step() from one: at(2) acts in the second step, next() in the coming one. The queries take no
 * driver argument, so an input test builds its driver first, scripts, steps, and only then reads.
 * Two recurring themes are the one-frame life of down, up and typed text, and the way mouse and
 * touch stand in for each other. The key code test at the end needs no driver.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Errors.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// The three flags are independent: a press and release inside one frame gives down and up without
// held.
struct ButtonFrame {
    bool down;
    bool held;
    bool up;
};

// Steps before reading, so entry 0 is the first frame after the call, not the state at the time of
// the call.
std::vector<ButtonFrame> recordButton(HeadlessDriver& driver, int button, int frames) {
    std::vector<ButtonFrame> seen;
    for (int i = 0; i < frames; ++i) {
        driver.step();
        seen.push_back({Input::getMouseButtonDown(button), Input::getMouseButton(button),
                        Input::getMouseButtonUp(button)});
    }
    return seen;
}

void expectFrames(const std::vector<ButtonFrame>& seen, const std::vector<ButtonFrame>& expected) {
    // A size mismatch leaves only this helper, before the loop could index past the shorter
    // vector; the calling test goes on.
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].down, expected[i].down) << "frame " << i;
        EXPECT_EQ(seen[i].held, expected[i].held) << "frame " << i;
        EXPECT_EQ(seen[i].up, expected[i].up) << "frame " << i;
    }
}

TEST(Input, PressAndReleaseInOneFrameShowBothThenNothing) {
    HeadlessDriver driver;
    driver.input().next().click({100, 50});
    // Without a hold length the click starts and ends in frame 1. The button is already up when
    // the frame is read, so held is false while both edges are true.
    expectFrames(recordButton(driver, 0, 2), {{true, false, true}, {false, false, false}});
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 50, 0));
}

TEST(Input, EachMouseButtonIsDownHeldAndUpOverItsFrames) {
    for (int button = 0; button < 3; ++button) {
        SCOPED_TRACE(button);
        HeadlessDriver driver;
        // On a fresh driver after(2) means the second step. A hold of 2 then gives down in frame
        // 2, held in frames 2 and 3, and up in frame 4.
        driver.input().after(2).click({10, 10}, 2, button);
        expectFrames(recordButton(driver, button, 5), {{false, false, false},
                                                       {true, true, false},
                                                       {false, true, false},
                                                       {false, false, true},
                                                       {false, false, false}});
    }
}

TEST(Input, MouseButtonOutsideTheThreeFails) {
    HeadlessDriver driver;
    driver.step();
    // The values just outside the valid range 0 to 2.
    for (int button : {-1, 3}) {
        try {
            Input::getMouseButton(button);
            // Reached only when the call did not throw. FAIL() returns from the test, so the
            // second value is then not tried.
            FAIL() << button;
        } catch (const ArgumentOutOfRangeError& e) {
            EXPECT_EQ(e.parameter(), "button");
        }
    }
}

TEST(Input, MovesChangeThePointerWithoutPressing) {
    HeadlessDriver driver;
    driver.input().next().move({300, 200});
    driver.step();
    EXPECT_EQ(Input::mousePosition(), Vector3(300, 200, 0));
    EXPECT_FALSE(Input::getMouseButton(0));
    // A bare move must not show up as a simulated touch; that takes a pressed button 0.
    EXPECT_EQ(Input::touchCount(), 0);
}

// What one step should report. With a count of 0 there is no touch to read, so phase and position
// are fillers that are not compared.
struct TouchFrame {
    int count;
    TouchPhase phase;
    Vector2 position;
};

TEST(Input, ATouchGoesThroughItsPhasesAndIsGoneAfterItEnds) {
    HeadlessDriver driver;
    auto& script = driver.input();
    script.at(2).touchBegin(7, {10, 20});
    script.at(3).touchMove(7, {15, 25});
    script.at(5).touchEnd(7, {15, 25});
    // Entry i belongs to frame i + 1. Nothing is scripted for frame 4, so the finger turns
    // Stationary at its last position. The touch still counts in its Ended frame and is gone one
    // frame later.
    const std::vector<TouchFrame> expected{
        {0, TouchPhase::Began, {}},       {1, TouchPhase::Began, {10, 20}},
        {1, TouchPhase::Moved, {15, 25}}, {1, TouchPhase::Stationary, {15, 25}},
        {1, TouchPhase::Ended, {15, 25}}, {0, TouchPhase::Began, {}}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        driver.step();
        SCOPED_TRACE(i);
        ASSERT_EQ(Input::touchCount(), expected[i].count);
        if (expected[i].count > 0) {
            EXPECT_EQ(Input::getTouch(0).fingerId, 7);
            EXPECT_EQ(Input::getTouch(0).phase, expected[i].phase);
            EXPECT_EQ(Input::getTouch(0).position, expected[i].position);
        }
    }
}

TEST(Input, TheFirstFingerDrivesMouseButtonZeroAndTheSecondDoesNot) {
    HeadlessDriver driver;
    auto& script = driver.input();
    script.at(2).touchBegin(1, {50, 60});
    // Both actions share frame 3, so the second finger lands in the same frame in which the first
    // one moves.
    script.at(3).touchBegin(2, {400, 400}).touchMove(1, {55, 65});
    script.at(4).touchEnd(2, {400, 400});
    script.at(5).touchEnd(1, {55, 65});
    // Runs two frames and reads only the second, the one in which finger 1 lands.
    driver.step(2);
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(50, 60, 0));
    driver.step();
    EXPECT_EQ(Input::touchCount(), 2);
    // Finger 2 landing at (400, 400) neither presses button 0 again nor pulls the pointer away
    // from finger 1.
    EXPECT_FALSE(Input::getMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(55, 65, 0));
    driver.step();
    // Finger 2 lifted in this frame, but the button stays held until finger 1 lifts in frame 5.
    EXPECT_TRUE(Input::getMouseButton(0));
    EXPECT_FALSE(Input::getMouseButtonUp(0));
    driver.step();
    EXPECT_TRUE(Input::getMouseButtonUp(0));
}

TEST(Input, MouseButtonZeroShowsAsATouchWhileNoFingerIsDown) {
    HeadlessDriver driver;
    driver.input().at(2).press({5, 5});
    driver.input().at(3).move({8, 9});
    driver.input().at(5).release({8, 9});
    // The same phases as for a real finger, with press, move and release as their source; frame 4
    // has no action and reads as Stationary.
    const std::vector<TouchFrame> expected{
        {0, TouchPhase::Began, {}},     {1, TouchPhase::Began, {5, 5}},
        {1, TouchPhase::Moved, {8, 9}}, {1, TouchPhase::Stationary, {8, 9}},
        {1, TouchPhase::Ended, {8, 9}}, {0, TouchPhase::Began, {}}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        driver.step();
        SCOPED_TRACE(i);
        ASSERT_EQ(Input::touchCount(), expected[i].count);
        if (expected[i].count > 0) {
            EXPECT_EQ(Input::getTouch(0).phase, expected[i].phase);
            EXPECT_EQ(Input::getTouch(0).position, expected[i].position);
        }
    }
}

TEST(Input, MouseTouchesCanBeSwitchedOff) {
    HeadlessDriver driver;
    // With both directions off, a press and a touch in one frame stay apart: the press adds no
    // second touch, and the touch at (9, 9) does not move the pointer from (5, 5).
    Input::system().setSimulateTouchWithMouse(false);
    Input::system().setSimulateMouseWithTouches(false);
    driver.input().next().press({5, 5}).touchBegin(3, {9, 9});
    driver.step();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 3);
    EXPECT_EQ(Input::mousePosition(), Vector3(5, 5, 0));
}

TEST(Input, AKeyTapIsDownHeldAndUp) {
    HeadlessDriver driver;
    // A hold of 1 puts the release in the frame after the press, so the key is held when the first
    // frame is read.
    driver.input().next().tapKey(KeyCode::Escape, 1);
    driver.step();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::getKey(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_FALSE(Input::getKey(KeyCode::Return));
    driver.step();
    EXPECT_FALSE(Input::getKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::getKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::anyKey());
}

TEST(Input, MouseButtonsAlsoReadAsMouseKeys) {
    HeadlessDriver driver;
    driver.input().next().press({1, 1}, 1);
    driver.step();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Mouse1));
    EXPECT_FALSE(Input::getKey(KeyCode::Mouse0));
}

TEST(Input, TypedTextCollectsCharactersBackspacesAndReturnsOfOneFrame) {
    HeadlessDriver driver;
    // Backspace and Return join the text as \b and \n in scripted order. The text includes a
    // character outside ASCII, which has to come through whole.
    driver.input().next().type("ăb").tapKey(KeyCode::Backspace).tapKey(KeyCode::Return);
    driver.step();
    EXPECT_EQ(Input::inputString(), "ăb\b\n");
    // The string covers one frame only, so a step without typing empties it.
    driver.step();
    EXPECT_EQ(Input::inputString(), "");
}

TEST(Input, AScriptedActionInAFrameAlreadyRunFails) {
    HeadlessDriver driver;
    driver.step(3);
    // Frame 3 has just run, so 4 is the earliest frame that can still be scripted. A negative hold
    // length is refused with the same error type.
    EXPECT_THROW(driver.input().at(3), ArgumentOutOfRangeError);
    EXPECT_THROW(driver.input().next().click({0, 0}, -1), ArgumentOutOfRangeError);
    EXPECT_NO_THROW(driver.input().at(4));
}

TEST(Input, ADragPressesMovesEvenlyAndReleasesAtTheEnd) {
    HeadlessDriver driver;
    // Four moves of (25, 10) follow the press, so the drag spans five frames: the press at the
    // start in frame 1 and the release at (100, 40) in frame 5.
    driver.input().next().drag({0, 0}, {100, 40}, 4);
    std::vector<Vector3> positions;
    for (int i = 0; i < 5; ++i) {
        driver.step();
        positions.push_back(Input::mousePosition());
    }
    EXPECT_EQ(positions, (std::vector<Vector3>{{0, 0}, {25, 10}, {50, 20}, {75, 30}, {100, 40}}));
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_TRUE(driver.input().idle());
}

TEST(Input, ReleasingEverythingLetsGoOfKeysButtonsAndFingersInTheNextFrame) {
    HeadlessDriver driver;
    driver.input().next().keyDown(KeyCode::Space).press({1, 1}, 2).touchBegin(5, {9, 9});
    driver.step();
    // Called between steps, so the releases become visible in the next frame, as the up edges and
    // the Canceled touch below.
    Input::system().releaseAll();
    driver.step();
    EXPECT_TRUE(Input::getKeyUp(KeyCode::Space));
    EXPECT_TRUE(Input::getMouseButtonUp(2));
    // No mouse press used button 0; finger 5 was driving it, so letting go of the finger releases
    // it too.
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    ASSERT_EQ(Input::touchCount(), 1);
    // Canceled, not Ended, tells a forced release from a finger that was lifted. The touch is
    // reported for this one frame and then dropped.
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(Input::anyKey());
    driver.step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(KeyCodes, AreNamedAndListedInEnumerationOrder) {
    const auto all = allKeyCodes();
    ASSERT_GT(all.size(), 130u);
    for (std::size_t i = 1; i < all.size(); ++i) {
        // Strictly rising values also rule out a key that is listed twice.
        EXPECT_LT(static_cast<int>(all[i - 1].value), static_cast<int>(all[i].value));
    }
    EXPECT_EQ(all.front().value, KeyCode::None);
    struct Case {
        KeyCode key;
        const char* name;
    };
    for (const Case& c : {Case{KeyCode::Escape, "Escape"}, Case{KeyCode::A, "A"},
                          Case{KeyCode::Alpha7, "Alpha7"}, Case{KeyCode::Keypad7, "Keypad7"},
                          Case{KeyCode::Mouse6, "Mouse6"}, Case{KeyCode::Return, "Return"}}) {
        EXPECT_EQ(keyCodeName(c.key), c.name);
    }
    // A value without a name gives an empty name, not an error.
    EXPECT_EQ(keyCodeName(static_cast<KeyCode>(1000)), "");
    EXPECT_EQ(static_cast<int>(KeyCode::A), 'a');
}

}  // namespace
}  // namespace engine
