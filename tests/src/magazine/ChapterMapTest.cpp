/*
 * Tests the chapter map from opening to leaving: which element it selects for the playlist's
 * position, what a click, a double click and the play button do, and how the player gets back to
 * the menu. Each test fills the playlists before opening the map, because the map picks its
 * element while starting. Selecting only moves the indicator; playing is what moves the playlist's
 * position and starts navigation. The last test compares the real chapter configuration with the
 * elements on the map, in both directions.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/KeyCode.h"
#include "engine/platform/Paths.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Json.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Template.h"
#include "src/navigation/ActionList.h"
#include "src/navigation/CapitolList.h"
#include "src/navigation/MovieConfig.h"
#include "src/navigation/NavigationTargetType.h"
#include "tests/src/magazine/ChapterMapFixture.h"

namespace VeskUtils::Interface::test {
namespace {

using Events::NavigationTargetType;
using InterfacePlayList::ActionList;
using InterfacePlayList::ActionSubType;
using InterfacePlayList::ActionType;
using InterfacePlayList::InterfaceAction;

InterfaceAction lesson(const char* target) {
    return {ActionType::MOVIE, target, ActionSubType::PART};
}
InterfaceAction game(const char* target) {
    return {ActionType::GAME, target, ActionSubType::NONE};
}
// Carries the same target as the game it introduces, which is how the map can show "game1" while
// the playlist stands on this video.
InterfaceAction gameIntro(const char* target) {
    return {ActionType::MOVIE, target, ActionSubType::GAME_INTRO};
}
// An action with no element of its own on the map; depending on `skipNoneVisual` the map steps
// over it or selects nothing.
InterfaceAction marker(const char* target) {
    return {ActionType::MOVIE, target, ActionSubType::NON_VISUAL};
}

// The product's chapters as its map shows them: lesson 1, game 1, lesson 2; lesson 1, game 1,
// lesson 2. The first game has an introduction video before it.
const Actions kChapterOne = {lesson("cap1part1"), gameIntro("cap1game1"), game("cap1game1"),
                             lesson("cap1part2")};
// Its game has no introduction, so playing it starts the game itself and not a video.
const Actions kChapterTwo = {lesson("cap2part1"), game("cap2game1"), lesson("cap2part2")};

struct SelectionCase {
    // Found by GoogleTest when it prints a parameter, so a failure shows the case's name and not
    // its raw bytes.
    friend void PrintTo(const SelectionCase& c, std::ostream* out) { *out << c.name; }

    const char* name;
    Actions actions;
    int currentIndex;
    bool skipNoneVisual;
    const char* selected;  // "" for none
    const char* marker;    // the marker shown, "" for none
};

class SelectionTest : public ChapterMapTest, public testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionTest, TheMapSelectsTheElementOfTheCurrentAction) {
    const SelectionCase& c = GetParam();
    setChapters({c.actions});
    // The position is set before the map opens, since the selection under test is the one made at
    // start.
    ActionList::chapters[0]->currentIndex = c.currentIndex;
    openMap(0, c.skipNoneVisual);
    EXPECT_EQ(selected(), c.selected);
    // Both markers are checked in every case, so showing the wrong one fails as surely as showing
    // none. An empty `marker` matches neither name, so both must be hidden.
    EXPECT_EQ(markerShown("LessonMarker"), std::string(c.marker) == "LessonMarker");
    EXPECT_EQ(markerShown("GameMarker"), std::string(c.marker) == "GameMarker");
    // True when the expected name is not the empty string. With nothing selected there is no
    // element whose position the indicator could share.
    if (*c.selected) {
        EXPECT_EQ(object("Indicator").transform().position(),
                  object("Capitol1/" + std::string(c.selected)).transform().position());
    }
}

// In the playlist x1, x2, game with skipping on, position 0 moves on to 2 and selects "game1"; a
// marker at the end has nothing after it and selects nothing. Position 9 in a list of four falls
// back to the last action, "lesson2". The case names become part of the test names, so they must
// be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionTest,
    testing::Values(
        SelectionCase{"Start", kChapterOne, 0, true, "lesson1", "LessonMarker"},
        SelectionCase{"GameIntroShowsItsGame", kChapterOne, 1, true, "game1", "GameMarker"},
        SelectionCase{"SecondLesson", kChapterOne, 3, true, "lesson2", "LessonMarker"},
        SelectionCase{"PastTheEndShowsTheLast", kChapterOne, 9, true, "lesson2", "LessonMarker"},
        SelectionCase{"NoActionsShowsTheFirstLesson", {}, 0, true, "lesson1", "LessonMarker"},
        SelectionCase{"LastMarkerSkippedSelectsNothing",
                      {lesson("cap1part1"), marker("cap1part2")},
                      1,
                      true,
                      "",
                      ""},
        // Skipping shows the first action after the markers, also when it is the last of the
        // list; taking the action before the new position each time would lag one behind, show
        // nothing here and leave the playlist one past what the map shows.
        SelectionCase{"MarkerSkippedToTheLastAction",
                      {marker("cap1part1"), lesson("cap1part2")},
                      0,
                      true,
                      "lesson2",
                      "LessonMarker"},
        SelectionCase{"MarkersSkippedToTheNextGame",
                      {marker("x1"), marker("x2"), game("cap1game1")},
                      0,
                      true,
                      "game1",
                      "GameMarker"},
        SelectionCase{"MarkerNotSkippedSelectsNothing",
                      {marker("cap1part1"), lesson("cap1part2")},
                      0,
                      false,
                      "",
                      ""},
        SelectionCase{"TargetWithoutNumberSelectsNothing", {lesson("cap1intro")}, 0, true, "", ""}),
    [](const testing::TestParamInfo<SelectionCase>& info) { return info.param.name; });

TEST_F(ChapterMapTest, OnlyTheCurrentChapterIsShown) {
    setChapters({kChapterOne, kChapterTwo});
    auto& map = openMap(1);
    EXPECT_FALSE(object("Capitol1").activeSelf());
    EXPECT_TRUE(object("Capitol2").activeSelf());
    // The three elements are the two lessons and one game of the shown chapter; those of the
    // hidden chapter are not counted.
    EXPECT_EQ(map.currentCapitolElements().size(), 3u);
    EXPECT_EQ(map.lessonElements.size(), 2u);
    EXPECT_EQ(map.gameElements.size(), 1u);
}

TEST_F(ChapterMapTest, AClickSelectsAndMovesTheIndicatorWithoutPlaying) {
    setChapters({kChapterOne});
    openMap(0);
    click("Capitol1/game1");
    EXPECT_EQ(selected(), "game1");
    EXPECT_TRUE(markerShown("GameMarker"));
    EXPECT_FALSE(markerShown("LessonMarker"));
    EXPECT_EQ(object("Indicator").transform().position(),
              object("Capitol1/game1").transform().position());
    EXPECT_TRUE(started.empty());
    // The playlist stays on its first action although "game1" is selected; a click alone must not
    // move it.
    EXPECT_EQ(ActionList::currentChapter()->currentIndex, 0);
}

TEST_F(ChapterMapTest, DoubleClickingGameOneStartsTheFirstActionOfGameOne) {
    setChapters({kChapterOne});
    openMap(0);
    doubleClick("Capitol1/game1");
    // Chapter one holds the game's introduction at 1 and the game at 2. Playing begins at the
    // earlier of the two, so a video starts and not the game.
    EXPECT_EQ(ActionList::currentChapter()->currentIndex, 1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].targetType, NavigationTargetType::MOVIE);
    const auto* config = Video::MovieConfig::Peek();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->targetMovie, "cap1game1.mp4");
    EXPECT_FALSE(config->showControlUI);
    EXPECT_TRUE(reaches("VideoPlayer"));
}

TEST_F(ChapterMapTest, SelectingALessonAndPressingPlayPlaysItsVideo) {
    setChapters({kChapterOne});
    openMap(0);
    click("Capitol1/lesson2");
    click("Play");
    // "lesson2" is the fourth action, after the first lesson, the introduction and the game, hence
    // 3.
    EXPECT_EQ(ActionList::currentChapter()->currentIndex, 3);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].targetType, NavigationTargetType::MOVIE);
    // For a video the event has no target of its own; the file to play travels in the movie
    // configuration checked below.
    EXPECT_EQ(started[0].navigationTarget, "");
    const auto* config = Video::MovieConfig::Peek();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->targetMovie, "cap1part2.mp4");
    EXPECT_TRUE(config->showControlUI);
    EXPECT_TRUE(config->useActionListForNavigation);
    EXPECT_TRUE(reaches("VideoPlayer"));
}

TEST_F(ChapterMapTest, ElementsWithTheirOwnTypesPlayTheirGame) {
    setChapters({kChapterOne, kChapterTwo});
    openMap(1);
    EXPECT_EQ(selected(), "lesson1");
    click("Capitol2/game1");
    EXPECT_TRUE(markerShown("GameMarker"));
    click("Play");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].targetType, NavigationTargetType::GAME);
    // For a game the event names the scene to load, unlike for a video, and that same name becomes
    // the active scene below.
    EXPECT_EQ(started[0].navigationTarget, "cap2game1");
    EXPECT_TRUE(reaches("cap2game1"));
}

TEST_F(ChapterMapTest, PlayOnAnElementWithoutActionFailsAndStays) {
    // The playlist has lessons only, while the map still has its "game1" element. It can be
    // selected, but play finds no action for it.
    setChapters({{lesson("cap1part1"), lesson("cap1part2")}});
    openMap(0);
    click("Capitol1/game1");
    click("Play");
    EXPECT_TRUE(console.contains("Could not find action with same definition as element!"));
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(activeScene(), "Interface_Capitol");
}

TEST_F(ChapterMapTest, WithoutAChosenChapterTheMapShowsNoneAndStillLeadsBack) {
    setChapters({kChapterOne});
    openMap(-1);
    // The message counts chapters from one, so the unset index -1 is reported as chapter 0.
    EXPECT_TRUE(console.contains("No chapter object for chapter 0"));
    EXPECT_FALSE(object("Capitol1").activeSelf());
    EXPECT_EQ(selected(), "");
    click("Back");
    EXPECT_TRUE(reaches("Interface"));
}

TEST_F(ChapterMapTest, BackAndEscapeReturnToTheMainMenu) {
    // Each pass sets up the chapter and opens the map again, because the one before ended in the
    // main menu.
    for (const bool escape : {false, true}) {
        setChapters({kChapterOne});
        openMap(0);
        if (escape) {
            driver.input().next().tapKey(engine::KeyCode::Escape);
            driver.step(2);
        } else {
            click("Back");
        }
        EXPECT_TRUE(reaches("Interface")) << (escape ? "Escape" : "Back");
    }
}

// The product's chapters as its start-up scene configures them.
std::vector<CapitolList> productChapters() {
    const auto file = engine::Paths::content() / "scenes/Startup.json";
    const engine::Json scene = engine::readJsonFile(file);
    for (const auto& object : scene["objects"]) {
        for (const auto& component : object.value("components", engine::Json::array())) {
            if (component["type"] == "ProductConfig") {
                std::vector<CapitolList> chapters;
                engine::LoadContext context(file.string());
                engine::FieldCodec<std::vector<CapitolList>>::read(component["chapters"], chapters,
                                                                   context);
                return chapters;
            }
        }
    }
    return {};
}

TEST_F(ChapterMapTest, TheMapShowsEveryElementOfTheProductsChaptersAndNothingElse) {
    const std::vector<CapitolList> chapters = productChapters();
    ASSERT_FALSE(chapters.empty());
    for (const CapitolList& chapter : chapters) {
        // Appending is enough here, since the fixture's constructor has already emptied the
        // playlists.
        ActionList::AddCapitol(chapter.elements);
    }
    for (int index = 0; index < static_cast<int>(chapters.size()); ++index) {
        auto& map = openMap(index);
        ActionList& playlist = *ActionList::chapters[index];
        for (const auto& element : map.currentCapitolElements()) {
            // The lookup throws when no action belongs to the element, so this catches elements on
            // the map that could never be played.
            EXPECT_NO_THROW(playlist.getActionFromElement(*element))
                << "chapter " << index + 1 << ", " << element->sceneObject().name();
        }
        for (auto& action : playlist.actions) {
            const auto parsed = action.parseName();
            // An action whose name yields no element data is not expected on the map, so it is
            // left out of the reverse check.
            if (!parsed) {
                continue;
            }
            const auto elements = map.currentCapitolElements();
            EXPECT_TRUE(
                std::any_of(elements.begin(), elements.end(),
                            [&](const auto& e) { return e->isSameElementMetadata(parsed.get()); }))
                << "chapter " << index + 1 << ", " << action.ToString();
        }
    }
}

}  // namespace
}  // namespace VeskUtils::Interface::test
