/*
 * Plays a made-up ninth-chapter game through the running application, from menu to game to outro
 * and out again. DemoContent first writes the extra scenes, narrations and captions into an
 * overlay on the product's content, and the fixture then starts the application on that overlay.
 * The tests drive it with taps and keys, waiting for each scene and then for its loading screen to
 * go before the next input. One test enters from a custom menu through the intro; the other enters
 * from a chapter's action list through the difficulty choice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/Random.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Json.h"
#include "src/config/GameSettings.h"
#include "src/gametoolkit/DificultyLevel.h"
#include "src/input/KeyboardFocus.h"
#include "src/navigation/ActionList.h"
#include "src/navigation/MovieConfig.h"
#include "src/navigation/Navigator.h"
#include "src/sound/AudibleSound.h"
#include "src/sound/SoundManager.h"
#include "src/ui/CaptionDisplay.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/ContentOverlay.h"
#include "tests/support/SourceDir.h"
#include "tests/support/game/DemoGame.h"
#include "tests/support/game/GamePlayer.h"

namespace VeskUtils::Interface::test {
namespace {

// Reads in binary so that audio bytes arrive unchanged. A file that cannot be opened gives an
// empty string, not an error.
std::string sourceFile(const std::string& relative) {
    std::ifstream in(vesk::test::sourceDir() / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The product's content and a chapter it does not have: the demo game "cap9game1" with its
// intro picture, its narrations and a custom menu that leads to it.
struct DemoContent {
    DemoContent() : overlay(RoadTest::productContent()) {
        const std::string tone = sourceFile("tests/data/audio/tone_1250ms_8k_mono_s16.wav");
        overlay.write("Resources/Sounds/Intros/c9i1.wav", tone);
        overlay.write("Resources/Sounds/Outros/c9o1.wav", tone);
        // The single cue ends at 1.2 seconds. The outro test compares the shown caption with this
        // exact text, so the two must change together.
        overlay.write("Resources/Sounds/Outros/c9o1.vtt",
                      "WEBVTT\n\n00:00.000 --> 00:01.200\nBravo, ai c\u00e2\u0219tigat!\n");
        engine::Json game = engine::Json::array({camera(), closeButton()});
        for (auto& object : vesk::test::demoGameObjects()) {
            game.push_back(object);
        }
        overlay.write("scenes/cap9game1.json", engine::Json{{"objects", game}}.dump());
        overlay.write("scenes/CustomInterface.json", customMenu().dump());
        overlay.write("scenes/Intro.json", introWithChapterNine().dump());
    }

    static engine::Json camera() {
        return {{"name", "Main Camera"},
                {"tag", "MainCamera"},
                {"transform", {{"position", {0, 0, -10}}}},
                {"components", {{{"type", "Camera"}}, {{"type", "VESKCam"}}}}};
    }
    // Its height of 4.1 puts it in the top row, ahead of the cards in the Tab order. The focus
    // check relies on this: the first Tab lands here and the second on Card0.
    static engine::Json closeButton() {
        return {{"name", "Close"},
                {"transform", {{"position", {-8, 4.1, 0}}}},
                {"components",
                 {{{"type", "SpriteRenderer"}, {"sprite", "Sprites/Capitol/back"}},
                  {{"type", "CircleCollider2D"}, {"radius", 0.68}},
                  {{"type", "GameCloseButton"}}}}};
    }
    static engine::Json customMenu() {
        const auto look = [](const char* name) {
            return engine::Json{
                {"name", name},
                {"components", {{{"type", "SpriteRenderer"}, {"sprite", "Sprites/Intros/c1i1"}}}}};
        };
        // The button component is given no fields, so the object's name is the only thing in this
        // scene that says which game it stands for. The test also taps it by that name.
        return {{"objects",
                 {camera(),
                  {{"name", "cap9game1"},
                   {"components",
                    {{{"type", "BoxCollider2D"}, {"size", {6.4, 4.6}}},
                     {{"type", "CustomInterfaceButton"}}}},
                   {"children", {look("Normal"), look("Over")}}}}}};
    }
    // The product's intro with a ninth chapter whose only picture is the demo game's.
    static engine::Json introWithChapterNine() {
        engine::Json intro =
            engine::readJsonFile(RoadTest::productContent() / "scenes" / "Intro.json");
        for (auto& object : intro["objects"]) {
            if (object["name"] != "Pictures") {
                continue;
            }
            // Relies on the sequence being the first component of "Pictures"; another component
            // placed before it in the product's scene would break this lookup.
            auto& chapters = object["components"][0]["children"];
            // Fills the list up to eight entries so that the ninth chapter lands at index 8. With
            // two chapters in the product's scene, six fillers are added before Chapter9 is
            // pushed.
            while (chapters.size() < 8) {
                chapters.push_back("Pictures/Chapter1");
            }
            chapters.push_back("Pictures/Chapter9");
            // The names nested here must spell the paths used in the sequences,
            // "Pictures/Chapter9" and "Pictures/Chapter9/c9i1".
            object["children"].push_back(
                {{"name", "Chapter9"},
                 {"components",
                  {{{"type", "ObjectSequence"}, {"children", {"Pictures/Chapter9/c9i1"}}}}},
                 {"children",
                  {{{"name", "c9i1"},
                    {"components",
                     {{{"type", "SpriteRenderer"},
                       {"sprite", "Sprites/Intros/c1i3"},
                       {"sortingLayerName", "foreground1"}}}}}}}});
        }
        return intro;
    }

    vesk::test::ContentOverlay overlay;
};

// DemoContent has to stay the first base: bases are built in the order listed, so the overlay is
// complete before RoadTest receives its path, and it is destroyed only after RoadTest has finished
// with it.
class GameLifeRoad : public DemoContent, public RoadTest {
protected:
    GameLifeRoad() : RoadTest(overlay.path()) { vesk::test::DemoGame::registerType(); }

    // Until the loading screen has gone and the scene takes taps.
    void settle() {
        // A failed assertion here leaves only this helper; the calling test records the failure
        // and carries on.
        ASSERT_TRUE(runUntil([&] { return !loadingScreen() && pointerCapture(); }));
    }

    // The second chapter with the demo game in it: a lesson, the game's difficulty, the game
    // itself, then another lesson.
    static void useDemoChapter() {
        using InterfacePlayList::ActionSubType;
        using InterfacePlayList::ActionType;
        // The positions matter to the checks: 0 is the first lesson, 1 the difficulty choice, 2
        // the game and 3 the closing lesson.
        InterfacePlayList::ActionList::chapters.at(1)->actions = {
            {ActionType::MOVIE, "cap2part1", ActionSubType::PART},
            {ActionType::GAME, "cap9game1", ActionSubType::GAME_DIFICULTY},
            {ActionType::GAME, "cap9game1", ActionSubType::NONE},
            {ActionType::MOVIE, "cap1part2", ActionSubType::PART}};
    }
    // From the chapter map's game through the difficulty choice into the game.
    void playTheMapsGame(std::uint64_t seed) {
        tap("Capitol2/game1");
        tap("Play");
        ASSERT_TRUE(reaches("DifficultySelector"));
        settle();
        // Seeded only once the selector has settled, so random numbers drawn while it loads cannot
        // shift what the game draws afterwards.
        engine::Random::initState(seed);
        tap("Medie");
        tap("Mare");
        EXPECT_EQ(DificultyLevel::SelectedDifficulty, 0);
        ASSERT_TRUE(reaches("cap9game1"));
        settle();
    }
    // Looks only at the root objects of the persistent scene, not at the active scene, and returns
    // null when none of them carries a caption display.
    UI::CaptionDisplay* captions() const {
        for (const auto& root : driver_->runtime().scenes().persistentScene().rootObjects()) {
            if (auto* display = root->getComponent<UI::CaptionDisplay>()) {
                return display;
            }
        }
        return nullptr;
    }
    // Counts log entries equal to the whole line; an entry that merely contains the text is not
    // counted.
    int count(const std::string& line) const {
        const auto log = driver_->log();
        return static_cast<int>(std::count(log.begin(), log.end(), line));
    }

    // Returns every audible voice, so comparing with a one-name list also proves that no second
    // narration is playing over the first.
    std::vector<std::string> voice() const {
        std::vector<std::string> names;
        for (const auto& sound :
             Sound::SoundManager::getInstance()->getAudibleSoundsByLayer("VOICE")) {
            names.push_back(sound->Name());
        }
        return names;
    }
};

TEST_F(GameLifeRoad, TheCustomMenuLeadsThroughTheIntroAndTheGameToTheOutroAndBack) {
    reachMainMenu();
    ASSERT_TRUE(Navigation::Navigator::getInstance().LoadLevel("CustomInterface"));
    ASSERT_TRUE(reaches("CustomInterface"));
    settle();
    engine::Random::initState(7);
    tap("cap9game1");
    EXPECT_EQ(GameSettings::Intro, "c9i1");
    EXPECT_EQ(GameSettings::Game, "cap9game1");
    ASSERT_TRUE(reaches("Intro"));
    step();
    EXPECT_TRUE(object("Pictures/Chapter9/c9i1").activeInHierarchy());
    EXPECT_EQ(voice(), std::vector<std::string>{"c9i1"});
    settle();
    picture("intro");
    // The narration ends and the game comes by itself.
    ASSERT_TRUE(reaches("cap9game1"));
    vesk::test::GamePlayer player(*driver_);
    ASSERT_TRUE(player.playToEnd(vesk::test::pickDemoCard));
    ASSERT_TRUE(reaches("Outro"));
    settle();
    EXPECT_EQ(voice(), std::vector<std::string>{"c9o1"});
    EXPECT_TRUE(pointerCapture());
    picture("outro");
    tap("Continue");
    // The main menu waits for the internet check, so its answers are let through before the test
    // waits for that scene.
    probes_.open();
    ASSERT_TRUE(reaches("Interface"));
    EXPECT_TRUE(inOrder({"Log: Good click!", "Log: END GAME GOOD!"}));
}

TEST_F(GameLifeRoad, AChaptersGameThroughItsDifficultyToTheOutroAndOnWithTheChapter) {
    reachMainMenu();
    // Done after the main menu is up and before the chapter button is tapped, so the map opens on
    // the demo actions.
    useDemoChapter();
    probes_.open();
    tap("cap2");
    ASSERT_TRUE(reaches("Interface_Capitol"));
    settle();
    playTheMapsGame(3);
    picture("difficulty");

    // A wrong card first: heard, not counted.
    auto& scene = driver_->runtime().scenes().activeScene();
    // The picker gives null while there is no card to choose, and its result is dereferenced
    // below, so the wait must come first.
    ASSERT_TRUE(runUntil([&] { return vesk::test::pickDemoCard(scene) != nullptr; }));
    // The close button first (the top row), then the cards from the left.
    for (int press = 0; press < 2; ++press) {
        driver_->input().next().tapKey(engine::KeyCode::Tab);
        step();
        step();
    }
    ASSERT_NE(VeskUtils::Events::KeyboardFocus::current(), nullptr);
    EXPECT_EQ(VeskUtils::Events::KeyboardFocus::current()->focused(), &object("Card0"));
    picture("game-focus-ring");
    // Any card but the right one will do: if the right one is Card0 this takes Card1, otherwise
    // Card0.
    const std::string wrong =
        vesk::test::pickDemoCard(scene)->name() == "Card0" ? "Card1" : "Card0";
    tap(wrong);
    EXPECT_EQ(count("Log: Bad click!"), 1);
    vesk::test::GamePlayer player(*driver_);
    ASSERT_TRUE(player.playToEnd(vesk::test::pickDemoCard));
    // Four right cards finish the game; the wrong one tapped earlier adds nothing to this count.
    EXPECT_EQ(count("Log: Good click!"), 4);

    ASSERT_TRUE(reaches("Outro"));
    settle();
    EXPECT_EQ(voice(), std::vector<std::string>{"c9o1"});
    ASSERT_NE(captions(), nullptr);
    EXPECT_EQ(captions()->shownText(), "Bravo, ai c\u00e2\u0219tigat!");
    picture("outro-caption");

    // Replay, then Escape three times: the game is left once, for the map, on the game.
    tap("Replay");
    ASSERT_TRUE(reaches("cap9game1"));
    settle();
    // The result is dropped on purpose: it empties the timeline, so the count below covers only
    // what happens from the first Escape on.
    takeTimeline();
    for (int press = 0; press < 3; ++press) {
        driver_->input().next().tapKey(engine::KeyCode::Escape);
        step();
    }
    ASSERT_TRUE(reaches("Interface_Capitol"));
    settle();
    const auto timeline = takeTimeline();
    EXPECT_EQ(std::count(timeline.begin(), timeline.end(), "complete CAPITOL "), 1);
    // Leaving game action 2 steps back to its difficulty action 1, which is why Play on the map
    // leads to the selector again.
    EXPECT_EQ(InterfacePlayList::ActionList::currentChapter()->currentIndex, 1);

    // Won this time, and the chapter goes on with its next lesson.
    tap("Play");
    ASSERT_TRUE(reaches("DifficultySelector"));
    settle();
    tap("Medie");
    ASSERT_TRUE(reaches("cap9game1"));
    settle();
    ASSERT_TRUE(player.playToEnd(vesk::test::pickDemoCard));
    ASSERT_TRUE(reaches("Outro"));
    settle();
    tap("Continue");
    // After the game at position 2 comes position 3, whose name cap1part2 gives the file
    // cap1part2.mp4. The target is already set before the player scene is reached.
    EXPECT_EQ(Video::MovieConfig::Peek()->targetMovie, "cap1part2.mp4");
    ASSERT_TRUE(reaches("VideoPlayer"));
}

}  // namespace
}  // namespace VeskUtils::Interface::test
