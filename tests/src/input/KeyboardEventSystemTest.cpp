/*
 * Drives the keyboard monitor with scripted key presses and compares what it reports in each
 * frame. Keys have to be watched before they are reported; the tests then script input, advance
 * one frame with step() and compare the complete list, so order and extra reports count. Mappings,
 * double registration, queries about unwatched keys and replacing the monitor are covered as well.
 * The monitor belongs to the scene, so a listener added to one does not carry over to the next
 * scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/input/KeyCode.h"
#include "src/input/KeyboardEventSystem.h"
#include "tests/src/input/InputTestScenes.h"
#include "tests/support/ConsoleCapture.h"

namespace VeskUtils::Events {
namespace {

using engine::KeyCode;
using Report = std::pair<KeyboardEventType, KeyCode>;
using Reports = std::vector<Report>;

constexpr Report down(KeyCode key) {
    return {KeyboardEventType::DOWN, key};
}
constexpr Report up(KeyCode key) {
    return {KeyboardEventType::UP, key};
}
constexpr Report held(KeyCode key) {
    return {KeyboardEventType::PRESSED, key};
}

class KeyboardEventSystemTest : public testing::Test {
protected:
    // Subscribes to the monitor of the scene active at this point. A test that loads another scene
    // has to subscribe again.
    KeyboardEventSystemTest() {
        monitor().KeyBoardEvent.add(
            [this](KeyboardEventType type, KeyCode key) { reports.emplace_back(type, key); });
    }

    static KeyboardEventSystem& monitor() { return KeyboardEventSystem::getInstance(); }

    // The reports of the next frame.
    Reports step() {
        // Cleared first, so the result holds the reports of one frame and not those gathered
        // earlier.
        reports.clear();
        driver.step();
        return reports;
    }

    vesk::test::ConsoleCapture console;
    engine::HeadlessDriver driver;
    Reports reports;
};

TEST_F(KeyboardEventSystemTest, AWatchedKeyReportsDownHeldAndUpOverItsFrames) {
    monitor().addKey(KeyCode::Space);
    // The key is held for two frames: the first reports down and held, the second only held, and
    // the third up.
    driver.input().next().tapKey(KeyCode::Space, 2);

    EXPECT_EQ(step(), (Reports{down(KeyCode::Space), held(KeyCode::Space)}));
    EXPECT_TRUE(monitor().isPressed(KeyCode::Space));
    EXPECT_EQ(step(), (Reports{held(KeyCode::Space)}));
    EXPECT_EQ(step(), (Reports{up(KeyCode::Space)}));
    EXPECT_FALSE(monitor().isPressed(KeyCode::Space));
    EXPECT_EQ(step(), Reports{});
}

TEST_F(KeyboardEventSystemTest, KeysAreReportedInTheOrderTheyWereAdded) {
    const KeyCode keys[] = {KeyCode::Z, KeyCode::A, KeyCode::M};
    monitor().addKey(keys);
    // A tap without a frame count goes down and up within one frame, so no held report appears.
    // The tap order differs on purpose from the order in which the keys were added.
    driver.input().next().tapKey(KeyCode::A).tapKey(KeyCode::M).tapKey(KeyCode::Z);

    EXPECT_EQ(step(), (Reports{down(KeyCode::Z), up(KeyCode::Z), down(KeyCode::A), up(KeyCode::A),
                               down(KeyCode::M), up(KeyCode::M)}));
}

struct MappingCase {
    const char* name;
    KeyCode pressed;
    Reports reports;
    bool aPressed;
    bool bPressed;
};

class KeyboardMappingTest : public KeyboardEventSystemTest,
                            public testing::WithParamInterface<MappingCase> {};

// A watched and B mapped onto it: B stands in for A, and A still works itself.
TEST_P(KeyboardMappingTest, AMappedKeyCountsAsTheWatchedOne) {
    const MappingCase& c = GetParam();
    // The target of a mapping must be watched first, otherwise addMap() refuses it.
    monitor().addKey(KeyCode::A);
    monitor().addMap(KeyCode::B, KeyCode::A);
    // Pressed without a release, so the key is still down when isPressed() is asked after the
    // frame.
    driver.input().next().keyDown(c.pressed);

    EXPECT_EQ(step(), c.reports);
    EXPECT_EQ(monitor().isPressed(KeyCode::A), c.aPressed);
    // B was never added as a watched key, yet a mapped key may be queried without a warning and
    // answers the same as A.
    EXPECT_EQ(monitor().isPressed(KeyCode::B), c.bPressed);
    EXPECT_EQ(console.count("not being monitored"), 0u);
}

// Pressing B is reported as A, never as B. The names become part of the test names, where
// GoogleTest allows only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyboardMappingTest,
    testing::Values(
        MappingCase{"OriginalKey", KeyCode::B, {down(KeyCode::A), held(KeyCode::A)}, true, true},
        MappingCase{"WatchedKey", KeyCode::A, {down(KeyCode::A), held(KeyCode::A)}, true, true},
        MappingCase{"OtherKey", KeyCode::C, {}, false, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(KeyboardEventSystemTest, MappingOntoAnUnwatchedKeyIsRefusedWithAWarning) {
    monitor().addMap(KeyCode::B, KeyCode::A);
    driver.input().next().keyDown(KeyCode::B);

    EXPECT_EQ(step(), Reports{});
    EXPECT_TRUE(console.contains("Mapping unsuccessfull, mapped key is not monitored"));
}

TEST_F(KeyboardEventSystemTest, MappingFromAWatchedKeyWarnsButMaps) {
    monitor().addKey(KeyCode::A);
    monitor().addKey(KeyCode::B);
    monitor().addMap(KeyCode::B, KeyCode::A);
    driver.input().next().keyDown(KeyCode::B);

    EXPECT_TRUE(console.contains("Mapping unsuccessfull, original key is akready monitored."));
    // B is watched and mapped at once, so a single press yields its own reports first and then
    // those of A, in the order the keys were added.
    EXPECT_EQ(step(),
              (Reports{down(KeyCode::B), held(KeyCode::B), down(KeyCode::A), held(KeyCode::A)}));
}

TEST_F(KeyboardEventSystemTest, ARemovedMappingNoLongerStandsIn) {
    monitor().addKey(KeyCode::A);
    monitor().addMap(KeyCode::B, KeyCode::A);
    // Removal goes by the watched key A, the second argument of addMap(), not by the key that
    // stands in for it.
    monitor().removeMap(KeyCode::A);
    driver.input().next().keyDown(KeyCode::B);

    EXPECT_EQ(step(), Reports{});
}

TEST_F(KeyboardEventSystemTest, WatchingOrMappingAKeyTwiceFails) {
    monitor().addKey(KeyCode::A);
    EXPECT_THROW(monitor().addKey(KeyCode::A), engine::DuplicateKeyError);
    monitor().addMap(KeyCode::B, KeyCode::A);
    EXPECT_THROW(monitor().addMap(KeyCode::C, KeyCode::A), engine::DuplicateKeyError);
    // Adding all keys includes A, which is already watched, so it fails as well.
    EXPECT_THROW(monitor().addAllKeys(), engine::DuplicateKeyError);
}

TEST_F(KeyboardEventSystemTest, AskingAboutAnUnwatchedKeyWarnsAndAnswersNo) {
    monitor().addKey(KeyCode::A);
    monitor().removeKey(KeyCode::A);
    // The key really is down, so the answer no comes from its not being watched and not from a
    // lack of input.
    driver.input().next().keyDown(KeyCode::A);
    step();

    EXPECT_FALSE(monitor().isPressed(KeyCode::A));
    EXPECT_TRUE(console.contains(
        "You are trying to check that status of:A but this key is not being monitored!"));
}

TEST_F(KeyboardEventSystemTest, AllKeysAreWatchedAtOnce) {
    monitor().addAllKeys();
    driver.input().next().tapKey(KeyCode::Keypad7).tapKey(KeyCode::Escape);

    // Keypad7 was tapped first but Escape is reported first, because the order is that in which
    // addAllKeys() adds the keys.
    EXPECT_EQ(step(), (Reports{down(KeyCode::Escape), up(KeyCode::Escape), down(KeyCode::Keypad7),
                               up(KeyCode::Keypad7)}));
}

TEST_F(KeyboardEventSystemTest, ANewSceneHasAFreshMonitorWithNoKeys) {
    KeyboardEventSystem& first = monitor();
    first.addKey(KeyCode::A);
    EXPECT_EQ(first.sceneObject().name(), "KEYBOARD_EVENT_SYSTEM");
    EXPECT_TRUE(first.sceneObject().hidden());
    test::useInputTestScenes(driver);
    driver.loadScene("Empty");

    // Fetched again after the load, since first belonged to the old scene. The new listener shows
    // that missing reports come from A not being watched, not from nobody listening.
    KeyboardEventSystem& fresh = monitor();
    fresh.KeyBoardEvent.add(
        [this](KeyboardEventType type, KeyCode key) { reports.emplace_back(type, key); });
    driver.input().next().keyDown(KeyCode::A);
    EXPECT_EQ(step(), Reports{});
    EXPECT_FALSE(fresh.isPressed(KeyCode::A));
    EXPECT_TRUE(console.contains("You are trying to check that status of:A"));
}

TEST_F(KeyboardEventSystemTest, AListenerMayResetTheMonitorWhileItIsTold) {
    monitor().addKey(KeyCode::Escape);
    monitor().addKey(KeyCode::Return);
    // Added after the fixture's listener, so the first report is recorded before the reset takes
    // place.
    monitor().KeyBoardEvent.add([](KeyboardEventType, KeyCode) { KeyboardEventSystem::reset(); });
    driver.input().next().keyDown(KeyCode::Escape).keyDown(KeyCode::Return);

    // The reset during Escape's down report ends the round: neither Escape held nor anything about
    // Return follows, although both keys are down.
    EXPECT_EQ(step(), (Reports{down(KeyCode::Escape)}));
    EXPECT_EQ(driver.runtime().scenes().activeScene().find("KEYBOARD_EVENT_SYSTEM"), nullptr);
}

}  // namespace
}  // namespace VeskUtils::Events
