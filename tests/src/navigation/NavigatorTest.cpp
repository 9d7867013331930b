/*
 * Checks the navigator from a request, made directly or by a start event, to the complete event
 * that the new scene hears. With a loading screen a load runs in order: fade in, change of scene,
 * fade out, complete event; until the end the navigator counts as loading and refuses other loads.
 * NavigationRecorder's static lists collect what the scenes hear, together with the scene that
 * heard it. Other tests cover failed loads, forced screens and running without a loading screen.
 */
#include <algorithm>
#include <filesystem>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/CrashReportMetadata.h"
#include "engine/render/SpriteRenderer.h"
#include "src/navigation/LoadingScreen.h"
#include "src/navigation/NavigationEventSystem.h"
#include "src/navigation/Navigator.h"
#include "tests/support/app/NavigationFixture.h"

namespace VeskUtils::Interface::test {
namespace {

using Events::NavigationEventParams;
using Events::NavigationEventSystem;
using Events::NavigationTargetType;
using Navigation::Navigator;
using EventType = NavigationEventParams::EventType;

Navigator& navigator() {
    return Navigator::getInstance();
}

// The type can be changed so that a test can send a COMPLETE event through the start channel.
void dispatchStart(NavigationTargetType target, const std::string& name = "",
                   EventType type = EventType::START) {
    NavigationEventSystem::getInstance().dispatchNavivigationStartEvent(
        NavigationEventParams(type, target, name));
}

class NavigatorTest : public NavigationTest {
protected:
    NavigatorTest() { useLoadingScreen(); }
};

TEST_F(NavigatorTest, ASceneChangeFadesTheLoadingScreenInLoadsAndFadesItOut) {
    ASSERT_TRUE(navigator().LoadLevel("Target"));
    EXPECT_EQ(navigator().sceneToLoad(), "Target");
    EXPECT_TRUE(navigator().isLoading());
    EXPECT_EQ(navigator().previouseScene(), "Start");
    EXPECT_TRUE(console_.contains("Loading:Target"));
    ASSERT_NE(loadingScreen(), nullptr);
    EXPECT_EQ(background().color().a, 0);

    // Halfway through the 0.5 s fade in. The old scene must still be active, since it may only be
    // replaced once it is fully covered.
    driver().runFor(0.25);
    EXPECT_NEAR(background().color().a, 0.5f, 0.05f);
    EXPECT_EQ(activeScene(), "Start");
    driver().runFor(0.3);
    EXPECT_EQ(background().color().a, 1);

    driver().runUntil([&] { return activeScene() == "Target"; });
    // The fade out belongs to the load, so the navigator is still busy although the new scene is
    // already active.
    EXPECT_TRUE(navigator().isLoading());
    ASSERT_NE(loadingScreen(), nullptr);
    // The time from the scene change until idle: the 0.5 s fade out plus a few frames, hence the
    // bounds on either side.
    const double fadingOut = runUntilIdle();
    EXPECT_GT(fadingOut, 0.45);
    EXPECT_LT(fadingOut, 0.65);
    EXPECT_EQ(navigator().sceneToLoad(), "");
    EXPECT_EQ(navigator().currentScene(), "Target");
    EXPECT_EQ(engine::CrashReportMetadata::get("LOADED_SCENE"), "Target");
    // The screen object is removed a frame after the navigator has become idle.
    driver().step();
    EXPECT_EQ(loadingScreen(), nullptr);
}

TEST_F(NavigatorTest, ASecondLoadDuringALoadIsRefusedWithAWarningNamingBoth) {
    ASSERT_TRUE(navigator().LoadLevel("Target"));
    EXPECT_FALSE(navigator().LoadLevel("Other"));
    EXPECT_EQ(
        console_.count("Could not load level Other, because level: Target is already loading."),
        1u);
    EXPECT_EQ(navigator().sceneToLoad(), "Target");
    // Tried again in the middle of the fade in, to show that the refusal holds beyond the first
    // frame.
    driver().runFor(0.3);
    EXPECT_FALSE(navigator().LoadLevel("Other"));
    runUntilIdle();
    EXPECT_EQ(activeScene(), "Target");
    // A refused load is dropped, not kept for later; Other loads only when it is asked for again.
    EXPECT_EQ(console_.count("Loading:Other"), 0u);
    EXPECT_TRUE(navigator().LoadLevel("Other"));
}

TEST_F(NavigatorTest, StartEventsNameTheScene) {
    struct Case {
        NavigationTargetType target;
        const char* name;
        const char* scene;
    };
    // A chapter and a movie lead to fixed scenes and need no name, while a game's name is its
    // scene. For a difficulty choice the scene is fixed too, but the name travels on in the event,
    // so that scene can tell which game was meant.
    const Case cases[] = {
        {NavigationTargetType::CAPITOL, "", "Interface_Capitol"},
        {NavigationTargetType::GAME, "cap1game1", "cap1game1"},
        {NavigationTargetType::GAME_DIFICULTY, "cap1game1", "DifficultySelector"},
        {NavigationTargetType::MOVIE, "", "VideoPlayer"},
    };
    for (const Case& c : cases) {
        // The list is static and would otherwise still hold the previous case's event.
        NavigationRecorder::completed.clear();
        dispatchStart(c.target, c.name);
        runUntilIdle();
        EXPECT_EQ(activeScene(), c.scene);
        // The complete event reaches the new scene with the parameters of the start event.
        ASSERT_EQ(NavigationRecorder::completed.size(), 1u) << c.scene;
        const auto& heard = NavigationRecorder::completed.front();
        EXPECT_EQ(heard.scene, c.scene);
        EXPECT_EQ(heard.params.type, EventType::COMPLETE);
        EXPECT_EQ(heard.params.targetType, c.target);
        EXPECT_EQ(heard.params.navigationTarget, c.name);
    }
}

TEST_F(NavigatorTest, CompleteEventsAndMainStartEventsLoadNothing) {
    dispatchStart(NavigationTargetType::CAPITOL, "", EventType::COMPLETE);
    dispatchStart(NavigationTargetType::MAIN);
    EXPECT_FALSE(navigator().isLoading());
    // Long enough for a load started by mistake to show itself, since the fade in takes only 0.5
    // s.
    driver().runFor(1);
    EXPECT_EQ(activeScene(), "Start");
    EXPECT_EQ(loadingScreen(), nullptr);
}

TEST_F(NavigatorTest, ADirectLoadCompletesWithTheLastNavigationOrWithMain) {
    // No event came before this load, so the navigator has no parameters to report and falls back
    // to MAIN with an empty name.
    navigator().LoadLevel("Target");
    runUntilIdle();
    ASSERT_EQ(NavigationRecorder::completed.size(), 1u);
    EXPECT_EQ(NavigationRecorder::completed[0].params.type, EventType::COMPLETE);
    EXPECT_EQ(NavigationRecorder::completed[0].params.targetType, NavigationTargetType::MAIN);
    EXPECT_EQ(NavigationRecorder::completed[0].params.navigationTarget, "");

    dispatchStart(NavigationTargetType::GAME, "cap1game1");
    runUntilIdle();
    navigator().LoadLevel("Other");
    runUntilIdle();
    // One complete event for each load so far: Target, cap1game1 and Other.
    ASSERT_EQ(NavigationRecorder::completed.size(), 3u);
    const auto& last = NavigationRecorder::completed[2];
    EXPECT_EQ(last.scene, "Other");
    EXPECT_EQ(last.params.type, EventType::COMPLETE);
    // LoadLevel does not replace the stored parameters, so the last event still names the game
    // although the scene is Other.
    EXPECT_EQ(last.params.targetType, NavigationTargetType::GAME);
    EXPECT_EQ(last.params.navigationTarget, "cap1game1");
}

TEST_F(NavigatorTest, ARefusedStartEventLeavesTheNavigationInProgressAsItWas) {
    dispatchStart(NavigationTargetType::CAPITOL);
    // The refused event must not overwrite the stored parameters; otherwise the load of the
    // chapter would complete as a GAME navigation.
    dispatchStart(NavigationTargetType::GAME, "cap1game1");
    EXPECT_TRUE(console_.contains(
        "Could not load level cap1game1, because level: Interface_Capitol is already loading."));
    runUntilIdle();
    ASSERT_EQ(NavigationRecorder::completed.size(), 1u);
    EXPECT_EQ(NavigationRecorder::completed[0].params.targetType, NavigationTargetType::CAPITOL);
    EXPECT_EQ(NavigationRecorder::completed[0].params.navigationTarget, "");
}

TEST_F(NavigatorTest, ASceneThatCannotBeLoadedGivesWayToTheMainMenuBehindTheSameScreen) {
    // The fixture has no scene of this name, so the load fails after the screen has faded in.
    dispatchStart(NavigationTargetType::GAME, "cap2game1");
    driver().runFor(0.55);
    const engine::SceneObject* screen = loadingScreen();
    ASSERT_NE(screen, nullptr);
    // The screen stays fully shown over the failed load and the main menu's.
    double lowest = 1;
    driver().runUntil([&] {
        if (activeScene() == "Start" && loadingScreen()) {
            lowest = std::min(lowest, static_cast<double>(background().color().a));
        }
        return activeScene() != "Start";
    });
    EXPECT_EQ(lowest, 1);
    EXPECT_EQ(activeScene(), "Interface");
    // The same object as before the failure: the fallback load reuses the screen and does not fade
    // in a second one.
    EXPECT_EQ(loadingScreen(), screen);
    EXPECT_TRUE(console_.contains("Could not load cap2game1, returning to the main menu."));
    runUntilIdle();
    // Not reported as the game's navigation: the navigator made the main menu's up itself.
    ASSERT_EQ(NavigationRecorder::completed.size(), 1u);
    EXPECT_EQ(NavigationRecorder::completed[0].scene, "Interface");
    EXPECT_EQ(NavigationRecorder::completed[0].params.type, EventType::COMPLETE);
    EXPECT_EQ(NavigationRecorder::completed[0].params.targetType, NavigationTargetType::MAIN);
    EXPECT_EQ(NavigationRecorder::completed[0].params.navigationTarget, "");
}

TEST_F(NavigatorTest, AMainMenuThatCannotBeLoadedLeavesTheSceneAsItWas) {
    // Now the scene that failed loads fall back to is itself missing, so the navigator must give
    // up and not try it again.
    std::filesystem::remove(content_ / "scenes" / "Interface.json");
    ASSERT_TRUE(navigator().LoadLevel("Interface"));
    runUntilIdle();
    EXPECT_EQ(activeScene(), "Start");
    EXPECT_FALSE(console_.contains("returning to the main menu"));
    driver().step();
    EXPECT_EQ(loadingScreen(), nullptr);
    // The failed load has released the navigator, which takes new requests again.
    EXPECT_TRUE(navigator().LoadLevel("Target"));
}

TEST_F(NavigatorTest, ListenersOfThePreviousSceneHearNothingButTheNavigatorStillListens) {
    driver().step();  // the recorder of "Start" subscribes
    navigator().LoadLevel("Target");
    runUntilIdle();
    // Gives the recorder in Target a frame to subscribe before the lists are cleared and the event
    // is sent.
    driver().step();
    NavigationRecorder::started.clear();
    NavigationRecorder::completed.clear();
    dispatchStart(NavigationTargetType::CAPITOL);
    runUntilIdle();
    EXPECT_EQ(activeScene(), "Interface_Capitol");
    // An entry from Start would mean that a listener had outlived its scene.
    for (const auto& heard : NavigationRecorder::started) {
        EXPECT_EQ(heard.scene, "Target");
    }
    ASSERT_EQ(NavigationRecorder::completed.size(), 1u);
    EXPECT_EQ(NavigationRecorder::completed[0].scene, "Interface_Capitol");
    // Each scene has its own hidden manager.
    const engine::SceneObject* manager =
        driver().runtime().scenes().activeScene().find("NAVIGATION_EVENT_MANAGER");
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->hidden());
}

TEST_F(NavigatorTest, WithoutATemplateTheSceneLoadsAtOnceAndNoCompleteEventFollows) {
    // Takes away the loading screen that the fixture had set up.
    forgetNavigator();
    dispatchStart(NavigationTargetType::CAPITOL);
    EXPECT_TRUE(console_.contains("Loading:Interface_Capitol"));
    // Without a screen there is no fade to follow, so the load is not tracked. That is why a
    // second load is accepted in the same frame, and the later request, Other, is the scene that
    // becomes active.
    EXPECT_FALSE(navigator().isLoading());
    EXPECT_TRUE(navigator().LoadLevel("Other"));
    EXPECT_TRUE(console_.contains("without a loading screen"));
    driver().step();
    EXPECT_EQ(activeScene(), "Other");
    EXPECT_EQ(loadingScreen(), nullptr);
    driver().runFor(1);
    EXPECT_TRUE(NavigationRecorder::completed.empty());
    // The stored parameters are marked COMPLETE all the same, though no listener was told.
    EXPECT_EQ(navigator().currentNavParam()->type, EventType::COMPLETE);
}

TEST_F(NavigatorTest, AForcedLoadingScreenStaysUntilTheNextLoad) {
    const auto forced = navigator().ShowLoadingScreenTillNextScene(true, true);
    ASSERT_TRUE(forced);
    EXPECT_EQ(forced->sceneObject().name(), "FORCED_LOADING_SCREEN");
    EXPECT_EQ(background().color(), engine::Color::white());
    // Only one forced screen can be up at a time; a second request gets an empty reference.
    EXPECT_FALSE(navigator().ShowLoadingScreenTillNextScene(false, true));
    // Far longer than a fade, to show that the screen does not leave by itself.
    driver().runFor(2);
    ASSERT_TRUE(forced);
    navigator().LoadLevel("Target");
    driver().step();
    // The reference becomes empty once the screen is destroyed, which happens within a frame of
    // the next load starting.
    EXPECT_FALSE(forced);
    runUntilIdle();
    EXPECT_EQ(activeScene(), "Target");
}

TEST_F(NavigatorTest, AForcedLoadingScreenWithoutTemplateIsRefused) {
    forgetNavigator();
    // Without a template the result is an empty reference and a log message, so callers have to
    // test it before use.
    EXPECT_FALSE(navigator().ShowLoadingScreenTillNextScene(false, false));
    EXPECT_TRUE(console_.contains("Could not create loading screen!"));
}

}  // namespace
}  // namespace VeskUtils::Interface::test
