#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/Random.h"
#include "engine/scene/Json.h"
#include "src/config/GameSettings.h"
#include "src/navigation/Navigator.h"
#include "src/sound/AudibleSound.h"
#include "src/sound/SoundManager.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/ContentOverlay.h"
#include "tests/support/game/DemoGame.h"
#include "tests/support/game/GamePlayer.h"

namespace VeskUtils::Interface::test {
namespace {

std::string sourceFile(const std::string& relative) {
    const char* source = std::getenv("VESK_SOURCE_DIR");
    std::ifstream in(std::string(source ? source : ".") + "/" + relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The product's content and a chapter it does not have: the demo game "cap9game1" with its
// intro picture, its narrations and a custom menu that leads to it.
struct DemoContent {
    DemoContent() : overlay(RoadTest::productContent()) {
        const std::string tone = sourceFile("tests/data/audio/tone_1250ms_8k_mono_s16.wav");
        overlay.write("Resources/Sounds/Intros/c9i1.wav", tone);
        overlay.write("Resources/Sounds/Outros/c9o1.wav", tone);
        overlay.write("prefabs/DemoSparkle.json", vesk::test::demoEffect(0.4f).dump());
        overlay.write("prefabs/DemoCelebration.json", vesk::test::demoEffect(1.0f).dump());
        engine::Json game = engine::Json::array({camera()});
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
    static engine::Json customMenu() {
        const auto look = [](const char* name) {
            return engine::Json{
                {"name", name},
                {"components", {{{"type", "SpriteRenderer"}, {"sprite", "Sprites/Intros/c1i1"}}}}};
        };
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
            auto& chapters = object["components"][0]["children"];
            while (chapters.size() < 8) {
                chapters.push_back("Pictures/Chapter1");
            }
            chapters.push_back("Pictures/Chapter9");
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

class GameLifeRoad : public DemoContent, public RoadTest {
protected:
    GameLifeRoad() : RoadTest(overlay.path()) { vesk::test::DemoGame::registerType(); }

    // Until the loading screen has gone and the scene takes taps.
    void settle() { ASSERT_TRUE(runUntil([&] { return !loadingScreen() && pointerCapture(); })); }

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
    probes_.open();
    ASSERT_TRUE(reaches("Interface"));
    EXPECT_TRUE(inOrder({"Log: Good click!", "Log: END GAME GOOD!"}));
}

}  // namespace
}  // namespace VeskUtils::Interface::test
