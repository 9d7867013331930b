/*
 * Checks how a chapter's list of actions is walked and turned into navigation. Processing an entry
 * leaves a pending movie configuration, raises a navigation start event or does nothing, and
 * running off the end loads the main menu. The chapters, the chapter index and the pending movie
 * are static, so the fixture resets them before each test; it also records start events in
 * started_ for the tests to read.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/platform/Paths.h"
#include "src/navigation/ActionList.h"
#include "src/navigation/MovieConfig.h"
#include "src/navigation/NavigationEventSystem.h"
#include "src/navigation/Navigator.h"
#include "src/navigation/VirtualElement.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/TempDir.h"

namespace VeskUtils::Interface::InterfacePlayList {
namespace {

using CapitolInterface::CapElementType;
using CapitolInterface::VirtualElement;
using Events::NavigationEventParams;
using Events::NavigationTargetType;

// Scenes that hold nothing, so that loads have somewhere to go.
class ActionListTest : public ::testing::Test {
protected:
    // The content folder and its empty scenes are in place before the driver is made, so whatever
    // the driver or a later load looks up is already there.
    ActionListTest() {
        engine::Paths::setContent(content_.path());
        std::filesystem::create_directories(content_ / "scenes");
        for (const char* scene : {"Interface", "VideoPlayer", "cap1game1", "DifficultySelector"}) {
            std::ofstream(content_ / "scenes" / (std::string(scene) + ".json"))
                << R"({"objects": []})";
        }
        driver_ = std::make_unique<engine::HeadlessDriver>();
        ActionList::chapters.clear();
        ActionList::currentChapterIndex = -1;
        // Takes away a configuration that an earlier test may have left pending, which the movie
        // test could otherwise mistake for its own.
        Video::MovieConfig::Consume();
        Events::NavigationEventSystem::getInstance().NavigationStartEvent.add(
            [this](const NavigationEventParams& p) { started_.push_back(p); });
    }
    // The chapter list outlives the fixture because it is static, so it is emptied for whichever
    // test runs next in the process.
    ~ActionListTest() override {
        ActionList::chapters.clear();
        ActionList::currentChapterIndex = -1;
    }

    // Makes the one chapter the tests share: entry 0 is a movie, 1 a game with a difficulty
    // choice, 2 the same game without one, and 3 a marker. The tests set currentIndex by these
    // positions, so a change of order here changes what they check.
    ActionList& chapter() {
        ActionList::AddCapitol({
            {ActionType::MOVIE, "cap1part1", ActionSubType::PART},
            {ActionType::GAME, "cap1game1", ActionSubType::GAME_DIFICULTY},
            {ActionType::GAME, "cap1game1", ActionSubType::NONE},
            {ActionType::NONE, "", ActionSubType::NONE},
        });
        ActionList::currentChapterIndex = 0;
        return *ActionList::currentChapter();
    }

    // The single step lets a direct load take effect, and the wait covers a load that the
    // navigator is still tracking.
    std::string activeSceneAfterLoad() {
        // A load replaces the scene at the end of a frame.
        driver_->step();
        driver_->runUntil([] { return !Navigation::Navigator::getInstance().isLoading(); }, 600);
        return driver_->runtime().scenes().activeScene().name();
    }

    vesk::test::TempDir content_;
    vesk::test::ConsoleCapture console_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
    std::vector<NavigationEventParams> started_;
};

TEST_F(ActionListTest, AMarkerRunsNothingAndTheEndReturnsToTheMainMenu) {
    ActionList& list = chapter();
    list.currentIndex = 2;
    // With true the list advances before it processes, so this moves from entry 2 to the marker at
    // 3, which raises no event.
    list.ProccessAction(true);
    EXPECT_EQ(list.currentIndex, 3);
    EXPECT_TRUE(started_.empty());
    // No entry follows the marker, so this call asks for the main menu and leaves the index one
    // back, at 2.
    list.ProccessAction(true);
    EXPECT_EQ(list.currentIndex, 2);
    EXPECT_EQ(activeSceneAfterLoad(), "Interface");
    EXPECT_TRUE(console_.contains("Action list processing called!"));
}

TEST_F(ActionListTest, AMovieActionMakesThePendingConfigurationAndAsksForThePlayer) {
    ActionList& list = chapter();
    // With false the current entry is processed without advancing; a new list stands at 0, the
    // movie.
    list.ProccessAction(false);
    const auto config = Video::MovieConfig::Consume();
    ASSERT_NE(config, nullptr);
    // The action holds only the bare name, and the extension is added on the way into the
    // configuration. No target scene is set, as useActionListForNavigation is on.
    EXPECT_EQ(config->targetMovie, "cap1part1.mp4");
    EXPECT_EQ(config->targetScene, "");
    EXPECT_TRUE(config->skipable);
    EXPECT_TRUE(config->useLoadingScreen);
    EXPECT_TRUE(config->showControlUI);
    EXPECT_FALSE(config->showRestartAndContinue);
    EXPECT_TRUE(config->useActionListForNavigation);
    EXPECT_EQ(config->type, Video::MovieType::NORMAL);
    ASSERT_EQ(started_.size(), 1u);
    EXPECT_EQ(started_[0].targetType, NavigationTargetType::MOVIE);
    // The event names no movie; the pending configuration carries that.
    EXPECT_EQ(started_[0].navigationTarget, "");
    EXPECT_TRUE(console_.contains("Processing:cap1part1 - MOVIE - PART"));
}

TEST_F(ActionListTest, GamesAskForTheirSceneOrTheDifficultyChoice) {
    ActionList& list = chapter();
    list.currentIndex = 1;
    // The first call runs entry 1 in place and the second advances to entry 2. Both name
    // cap1game1, so only the sub type decides between the difficulty choice and the game.
    list.ProccessAction(false);
    list.ProccessAction(true);
    ASSERT_EQ(started_.size(), 2u);
    EXPECT_EQ(started_[0].targetType, NavigationTargetType::GAME_DIFICULTY);
    EXPECT_EQ(started_[0].navigationTarget, "cap1game1");
    EXPECT_EQ(started_[1].targetType, NavigationTargetType::GAME);
    EXPECT_EQ(started_[1].navigationTarget, "cap1game1");
}

TEST_F(ActionListTest, AnElementStartsTheFirstActionThatNamesIt) {
    ActionList& list = chapter();
    // Entries 1 and 2 both name game 1, and the earlier one wins.
    list.setCurrentActionFromElement(VirtualElement(CapElementType::GAME, 1));
    EXPECT_EQ(list.currentIndex, 1);
    // No entry names lesson 9, which is an error and not a silent no-op.
    EXPECT_THROW(list.setCurrentActionFromElement(VirtualElement(CapElementType::LESSON, 9)),
                 engine::InvalidOperationError);
}

TEST_F(ActionListTest, NavigationWithinTheList) {
    ActionList& list = chapter();
    // The list has entries 0 to 3, so 4 is the first index past the end.
    EXPECT_EQ(list.getActionAt(4), nullptr);
    EXPECT_EQ(list.getActionAt(-1), nullptr);
    // An index outside the list yields an action of type NONE, so callers can read the type
    // without checking the range first.
    list.currentIndex = 7;
    EXPECT_EQ(list.CurrentAction().type, ActionType::NONE);
    list.currentIndex = 3;
    // Entry 3 is the last, so there is nothing to move to. After Reset the index is 0 and the next
    // move reaches 1.
    EXPECT_FALSE(list.NextAction());
    list.Reset();
    EXPECT_TRUE(list.NextAction());
    EXPECT_EQ(list.currentIndex, 1);
    // Only chapter 0 exists, and an index past it gives null.
    ActionList::currentChapterIndex = 5;
    EXPECT_EQ(ActionList::currentChapter(), nullptr);
}

}  // namespace
}  // namespace VeskUtils::Interface::InterfacePlayList
