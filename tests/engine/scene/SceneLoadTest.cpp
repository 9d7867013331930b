/*
 * Checks when a change of scene takes effect and what lives through it. Both ways of loading leave
 * the current scene in place until the end of a frame, which the tests reach by stepping the
 * driver. They then compare the active scene's name, the objects found and the order of onDestroy
 * and awake in sceneEvents. Objects marked with dontDestroyOnLoad move to a persistent scene and
 * must keep their identity and their routines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Routine.h"
#include "tests/engine/scene/SceneFixture.h"

using engine::SceneObject;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using vesk::test::Probe;
using vesk::test::sceneEvents;

namespace {

class SceneLoadTest : public vesk::test::SceneTest {
protected:
    // Each test begins with First loaded and one frame run, so its components have already woken
    // and started. Clearing the events leaves only those of the change under test.
    SceneLoadTest() {
        writeScene("First", R"({"objects": [
            {"name": "Old", "components": [{"type": "Probe"}]},
            {"name": "Keeper", "components": [{"type": "Probe"}]}]})");
        writeScene("Second",
                   R"({"objects": [{"name": "New", "components": [{"type": "Probe"}]}]})");
        driver().loadScene("First");
        driver().step();
        sceneEvents().clear();
    }

    std::vector<std::string> loadedScenes;
};

TEST_F(SceneLoadTest, LoadingAtOnceReplacesTheSceneAtTheEndOfTheFrame) {
    driver().runtime().scenes().sceneLoaded.add(
        [this](engine::Scene& s) { loadedScenes.push_back(s.name()); });
    driver().runtime().scenes().loadScene("Second");
    EXPECT_EQ(scene().name(), "First");  // not before the frame ends
    driver().step();
    EXPECT_EQ(scene().name(), "Second");
    EXPECT_EQ(scene().find("Old"), nullptr);
    // The old scene is taken down completely before the new one wakes, and its objects go in the
    // reverse of their order in the file.
    EXPECT_THAT(sceneEvents(), ElementsAre("Keeper.onDestroy", "Old.onDestroy", "New.awake"));
    EXPECT_THAT(loadedScenes, ElementsAre("Second"));
}

TEST_F(SceneLoadTest, ABackgroundLoadFinishesOnALaterFrameAndKeepsSurvivors) {
    SceneObject& keeper = object("Keeper");
    keeper.dontDestroyOnLoad();
    // Converts to true only while the object is alive, so the check after the load is valid even
    // if Keeper had been destroyed.
    const engine::Ref<SceneObject> kept(keeper);
    EXPECT_EQ(scene().find("Keeper"), nullptr);  // no longer the loaded scene's

    const auto load = driver().runtime().scenes().loadSceneAsync("Second");
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(load->sceneName(), "Second");
    EXPECT_EQ(scene().name(), "First");
    driver().step();  // headless, the reading is waited for at the end of the next frame
    ASSERT_TRUE(load->isDone());
    EXPECT_TRUE(load->error().empty());
    EXPECT_FLOAT_EQ(load->progress(), 1);

    EXPECT_EQ(scene().name(), "Second");
    EXPECT_NE(scene().find("New"), nullptr);
    ASSERT_TRUE(kept);
    EXPECT_EQ(driver().runtime().scenes().persistentScene().find("Keeper"), &keeper);
    // Keeper is missing from the list altogether: it was neither destroyed nor woken a second
    // time.
    EXPECT_THAT(sceneEvents(), ElementsAre("Old.onDestroy", "New.awake"));
}

// However quick the reading, the frame that asks for a load ends with the load still pending.
TEST_F(SceneLoadTest, ABackgroundLoadIsNeverDoneInTheFrameThatAskedForIt) {
    auto& host = *object("Old").getComponent<Probe>();
    std::shared_ptr<engine::SceneLoadOperation> load;
    // The variable is passed as a parameter and not captured: the lambda object is gone when the
    // routine resumes, while the reference parameter is kept in the coroutine and load is still in
    // scope.
    host.startRoutine([](std::shared_ptr<engine::SceneLoadOperation>& load) -> engine::Routine {
        co_yield nullptr;  // inside the next frame
        load = engine::Runtime::current().scenes().loadSceneAsync("Second");
    }(load));
    driver().step();
    ASSERT_NE(load, nullptr);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(scene().name(), "First");
}

TEST_F(SceneLoadTest, ARoutineOfASurvivorCanWaitForTheLoad) {
    SceneObject& keeper = object("Keeper");
    keeper.dontDestroyOnLoad();
    std::string sceneSeen;
    // No frame has this number, so it would show that the routine never resumed.
    std::int64_t resumedFrame = -1;
    keeper.getComponent<Probe>()->startRoutine(
        [](std::string& seen, std::int64_t& frame) -> engine::Routine {
            // Yielding the operation suspends the routine until the load is done.
            co_yield engine::Runtime::current().scenes().loadSceneAsync("Second");
            seen = engine::Runtime::current().scenes().activeScene().name();
            frame = engine::Runtime::current().time().frameCount;
        }(sceneSeen, resumedFrame));
    const auto frame = driver().runtime().time().frameCount;
    driver().step(2);  // loaded at the end of the first, resumed in the second
    // If the count is 5 before the steps, the load finishes in frame 6 and the routine goes on in
    // frame 7.
    EXPECT_EQ(resumedFrame, frame + 2);
    EXPECT_EQ(sceneSeen, "Second");
    EXPECT_THAT(sceneEvents(), Not(Contains("Keeper.onDestroy")));
}

// Only a whole tree can be kept. The request on a child is answered with a console message naming
// its path, and the child stays where it was.
TEST_F(SceneLoadTest, AChildCannotBeKeptAlone) {
    SceneObject& child = object("Old").createChild("Child");
    child.dontDestroyOnLoad();
    EXPECT_TRUE(console.contains("Old/Child"));
    EXPECT_EQ(child.parent(), &object("Old"));
}

TEST_F(SceneLoadTest, AFailedBackgroundLoadReportsAndKeepsTheScene) {
    // No such file was written. The call itself does not throw; the fault shows in the operation
    // after the step.
    const auto load = driver().runtime().scenes().loadSceneAsync("Missing");
    driver().step();
    ASSERT_TRUE(load->isDone());
    EXPECT_THAT(load->error(), testing::HasSubstr("Missing"));
    EXPECT_EQ(scene().name(), "First");
    EXPECT_THAT(sceneEvents(), testing::IsEmpty());
}

TEST_F(SceneLoadTest, StoppingDestroysEverySceneWithItsCallbacks) {
    // Puts one object into the persistent scene, so that shutdown has two scenes to take down.
    object("Keeper").dontDestroyOnLoad();
    driver().runtime().shutdown();
    std::vector<std::string> events = sceneEvents();
    // Sorted because the order between the two scenes is not part of the check. The exact match
    // still shows that each object was destroyed once.
    std::sort(events.begin(), events.end());
    EXPECT_THAT(events, ElementsAre("Keeper.onDestroy", "Old.onDestroy"));
}

}  // namespace
