/*
 * Plays the outro scene that follows a game and checks where its two buttons lead.
 * GameSettings::Game selects the narration and the scene to replay, while ActionList decides
 * whether Continue moves on in a chapter or returns to the menu. Both are static state, so the
 * fixture sets them anew for each test, and a test changes them before it loads the outro.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/backend/headless/ScriptPoint.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "src/config/GameSettings.h"
#include "src/gametoolkit/RegisterGameToolkitComponents.h"
#include "src/input/RegisterInputComponents.h"
#include "src/menu/Intro.h"
#include "src/menu/Outro.h"
#include "src/menu/RegisterMenuComponents.h"
#include "src/navigation/ActionList.h"
#include "src/navigation/Navigator.h"
#include "src/sound/SoundManager.h"
#include "src/ui/RegisterUiComponents.h"
#include "tests/support/SourceDir.h"
#include "tests/support/app/AppFixture.h"

namespace VeskUtils::Interface::test {
namespace {

using InterfacePlayList::ActionList;
using InterfacePlayList::ActionSubType;
using InterfacePlayList::ActionType;

// Describes a clickable object without a picture. The collider is one unit wide, so buttons at -3
// and 3 do not overlap.
engine::Json button(const char* name, float x) {
    return {{"name", name},
            {"transform", {{"position", {x, 0, 0}}}},
            {"components", {{{"type", "BoxCollider2D"}, {"size", {1, 1}}}}}};
}

std::string toneBytes() {
    // Binary mode and the stream buffer iterator keep each byte as it is, without newline
    // translation or skipped blanks, which a sound file needs.
    std::ifstream in(vesk::test::sourceDir() / "tests/data/audio/tone_1250ms_8k_mono_s16.wav",
                     std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class GameEndsTest : public AppTest {
protected:
    GameEndsTest() {
        engine::registerPhysicsComponents();
        VeskUtils::Events::registerInputComponents();
        GameUtil::registerGameToolkitComponents();
        registerMenuComponents();
        // These scenes are only destinations, but they must exist for the loads to succeed.
        for (const char* scene : {"Interface", "cap1game2", "cap7game2", "Next"}) {
            writeSceneWith(scene);
        }
        writeSceneWith("Outro", {button("Continue", -3),
                                 button("Replay", 3),
                                 {{"name", "Outro"},
                                  {"components",
                                   {{{"type", "Outro"},
                                     {"_continuaButton", "Continue"},
                                     {"_replayButton", "Replay"}}}}}});
        ActionList::chapters.clear();
        // An index of -1 with no chapters means that no chapter is being played.
        ActionList::currentChapterIndex = -1;
        GameSettings::Game = "cap1game2";
    }
    ~GameEndsTest() override {
        ActionList::chapters.clear();
        ActionList::currentChapterIndex = -1;
    }

    // Where the outro's buttons stand, also once the scene has gone.
    void tap(const std::string& button) {
        const float x = button == "Continue" ? kContinueX : kReplayX;
        driver().input().next().click(engine::ScriptPoint::world({x, 0, 0}));
        driver().step(2);
    }
    static constexpr float kContinueX = -3;
    static constexpr float kReplayX = 3;
    std::string sceneAfterLoads() {
        // The first frame gives a requested load the chance to begin; without it, isLoading()
        // could still be false and end the wait too early.
        driver().step();
        driver().runUntil([] { return !Navigation::Navigator::getInstance().isLoading(); }, 600);
        return activeScene();
    }
};

TEST_F(GameEndsTest, TheOutroNarratesItsGameAndContinuesToTheMenuOutsideAChapter) {
    writeResource("Sounds/Outros/c1o2.wav", toneBytes());
    driver().loadScene("Outro");
    driver().step();
    const auto voice = Sound::SoundManager::getInstance()->getAudibleSoundsByLayer("VOICE");
    ASSERT_EQ(voice.size(), 1u);
    // The clip name is derived from the game: "cap1game2" gives "c1o2", looked up under
    // Sounds/Outros.
    EXPECT_EQ(voice[0]->Name(), "c1o2");
    tap("Continue");
    // The first choice stands: a tap where the other button was must not redirect the load already
    // under way.
    tap("Replay");
    EXPECT_EQ(sceneAfterLoads(), "Interface");
}

TEST_F(GameEndsTest, TheOutroContinuesTheChapterItsGameBelongsTo) {
    // The game is entry 0 of the chapter and "Next" is entry 1, so continuing must move
    // currentIndex to 1 and load that scene instead of the menu.
    ActionList::AddCapitol({{ActionType::GAME, "cap1game2", ActionSubType::NONE},
                            {ActionType::JUMPER, "Next", ActionSubType::NONE}});
    ActionList::currentChapterIndex = 0;
    driver().loadScene("Outro");
    driver().step();
    tap("Continue");
    EXPECT_EQ(sceneAfterLoads(), "Next");
    EXPECT_EQ(ActionList::currentChapter()->currentIndex, 1);
}

TEST_F(GameEndsTest, ReplayPlaysTheGameAgainOnce) {
    // A game without an ending narration: the outro still works through its buttons.
    GameSettings::Game = "cap7game2";
    driver().loadScene("Outro");
    driver().step();
    tap("Replay");
    // The same rule in the opposite order: once Replay is chosen, Continue has no effect.
    tap("Continue");
    EXPECT_EQ(sceneAfterLoads(), "cap7game2");
    EXPECT_TRUE(driver().logContains("Failed to load audio clip from Resources."));
}

}  // namespace
}  // namespace VeskUtils::Interface::test
