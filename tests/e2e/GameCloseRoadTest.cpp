#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/input/KeyCode.h"
#include "src/navigation/ActionList.h"
#include "src/navigation/Navigator.h"
#include "tests/e2e/RoadFixture.h"

namespace VeskUtils::Interface::test {
namespace {

using InterfacePlayList::ActionList;

struct GameCase {
    const char* scene;
    // The game's own action in chapter one's playlist.
    int action;
};

class AGameOfChapterOne : public RoadTest, public testing::WithParamInterface<GameCase> {};

// A child who wants out of a game presses Escape (or taps the corner's close button, which
// carries the key): the game is left once, for the chapter map, however often it is pressed.
TEST_P(AGameOfChapterOne, IsLeftOnceForTheChapterMapByEscape) {
    reachMainMenu();
    probes_.open();
    ActionList::currentChapterIndex = 0;
    ActionList::currentChapter()->currentIndex = GetParam().action;
    ASSERT_TRUE(Navigation::Navigator::getInstance().LoadLevel(GetParam().scene));
    ASSERT_TRUE(reaches(GetParam().scene));
    ASSERT_TRUE(runUntil([&] { return !loadingScreen() && pointerCapture(); }));
    object("Close");
    takeTimeline();
    for (int press = 0; press < 3; ++press) {
        driver_->input().next().tapKey(engine::KeyCode::Escape);
        step();
    }
    ASSERT_TRUE(reaches("Interface_Capitol"));
    ASSERT_TRUE(runUntil([] { return !Navigation::Navigator::getInstance().isLoading(); }));
    const auto timeline = takeTimeline();
    EXPECT_EQ(std::count(timeline.begin(), timeline.end(), "complete CAPITOL "), 1);
    // The map shows the game's element: its instruction video's action, just before it.
    EXPECT_EQ(ActionList::currentChapter()->currentIndex, GetParam().action - 1);
}

INSTANTIATE_TEST_SUITE_P(Games, AGameOfChapterOne,
                         testing::Values(GameCase{"cap1game1", 2}, GameCase{"cap1game2", 4},
                                         GameCase{"cap1game3", 6}, GameCase{"cap1game4", 8}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace VeskUtils::Interface::test
