/*
 * Checks which sprite gets pointer events, and in what order, in scenes loaded from files. Each
 * test loads a scene, sets hover events on the processor, scripts presses and moves in world
 * positions and compares the events of each step. Within one frame the press, release and click
 * events come before the hover events, and hover events are sent only when they are switched on.
 */
#include <string>
#include <vector>

#include "tests/src/input/PointerFixture.h"

namespace VeskUtils::Events::test {
namespace {

using Events = std::vector<std::string>;

class PointerSceneTest : public PointerFixture {};

TEST_F(PointerSceneTest, OnlyTheSpriteOnTheLayerNumberedTenGetsEventsWhereTheyOverlap) {
    load("OverlappingLayers");
    // Both sprites lie under this point, yet only Front hears the click; nothing is passed on to
    // the one behind.
    driver.input().next().click(at({0.5f, 0}));
    EXPECT_EQ(step(), (Events{"Front:DOWN", "Front:UP", "Front:CLICK"}));

    driver.input().next().click(at({-0.5f, 0}));  // only the back one is here
    EXPECT_EQ(step(), (Events{"Back:DOWN", "Back:UP", "Back:CLICK"}));
}

// The expected list covers exactly one frame, in the order the events arrive.
struct PressCase {
    const char* name;
    bool hover;
    Events events;
};

class PressAndReleaseInOneFrame : public PointerSceneTest,
                                  public testing::WithParamInterface<PressCase> {};

TEST_P(PressAndReleaseInOneFrame, GivesDownUpClickAndNoPressed) {
    load("SideBySide");
    processor().captureMouseMouveEvents = GetParam().hover;
    // Press and release share a frame, so no frame is left in which the button is merely held, and
    // no PRESSED comes.
    driver.input().next().click(at({-2, 0}));
    EXPECT_EQ(step(), GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PressAndReleaseInOneFrame,
    testing::Values(PressCase{"HoverOff", false, {"A:DOWN", "A:UP", "A:CLICK"}},
                    PressCase{"HoverOn", true, {"A:DOWN", "A:UP", "A:CLICK", "A:ENTER"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(PointerSceneTest, MovingFromAOntoBSendsExitToABeforeEnterToBInTheSameFrame) {
    load("SideBySide");
    processor().captureMouseMouveEvents = true;
    driver.input().next().press(at({-2, 0}));
    EXPECT_EQ(step(), (Events{"A:DOWN", "A:ENTER"}));
    // A second frame over the same sprite gives PRESSED for the held button and OVER in place of
    // ENTER.
    EXPECT_EQ(step(), (Events{"A:PRESSED", "A:OVER"}));

    driver.input().next().move(at({2, 0}));
    // PRESSED already goes to B, the sprite now under the pointer, before A is told that it was
    // left.
    EXPECT_EQ(step(), (Events{"B:PRESSED", "A:EXIT", "B:ENTER"}));
}

struct DragCase {
    const char* name;
    bool hover;
    Events events;
};

class DragFromAToB : public PointerSceneTest, public testing::WithParamInterface<DragCase> {};

// Pressed over A, released over B: the release belongs to B. Without hover events nothing but
// presses and releases is ever sent.
TEST_P(DragFromAToB, DownGoesToAAndUpAndClickToB) {
    load("SideBySide");
    processor().captureMouseMouveEvents = GetParam().hover;
    // The drag takes three frames: a press at x -2, the middle at x 0 and the release at x 2. In
    // the middle frame nothing is under the pointer, so A gets its EXIT and no PRESSED is sent.
    driver.input().next().drag(at({-2, 0}), at({2, 0}), 2);
    EXPECT_EQ(step(3), GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(Cases, DragFromAToB,
                         testing::Values(DragCase{"HoverOff", false, {"A:DOWN", "B:UP", "B:CLICK"}},
                                         // The middle of the drag is between the two, over neither.
                                         DragCase{"HoverOn",
                                                  true,
                                                  {"A:DOWN", "A:ENTER", "A:EXIT", "B:UP", "B:CLICK",
                                                   "B:ENTER"}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PointerSceneTest, NothingIsSentWhileNothingTouchesTheScreen) {
    load("SideBySide");
    processor().captureMouseMouveEvents = true;
    driver.input().next().click(at({-2, 0}));
    // Uses up the frame with the click, so its events are cleared before the move is tested and
    // the pointer is up again.
    step();
    driver.input().next().move(at({2, 0}));
    EXPECT_EQ(step(3), Events{});  // no EXIT for A, no ENTER for B
}

}  // namespace
}  // namespace VeskUtils::Events::test
