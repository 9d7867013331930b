/*
 * Pins down the order in which component hooks run, from waking and starting through the frame
 * steps to disabling, destruction and quitting. Recorder components write a line such as
 * "A.update" for each hook, the driver moves time on frame by frame, and the tests compare the
 * lines in sequence. Taking the log also empties it, so a check sees only what happened since the
 * one before. The expected sequences rely on a frame holding exactly one fixed step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/ConsoleCapture.h"

using engine::HeadlessDriver;
using engine::Ref;
using engine::SceneObject;
using testing::ElementsAre;
using testing::IsEmpty;
using vesk::test::HookLog;
using vesk::test::Recorder;

namespace {

// Frames of 0.02 s: exactly one fixed step in every frame.
constexpr double kFrame = 0.02;

class LifecycleTest : public testing::Test {
protected:
    // The console capture and the log come before the driver and so outlive it: components still
    // alive at the end run their last hooks while the driver is destroyed, and write to the log
    // then.
    vesk::test::ConsoleCapture console;
    HookLog log;
    HeadlessDriver driver{kFrame};
};

TEST_F(LifecycleTest, AComponentWakesWhenAddedAndStartsBeforeItsFirstStep) {
    SceneObject& object = SceneObject::create("Object");
    object.addComponent<Recorder>(log, "A");
    EXPECT_THAT(log.take(), ElementsAre("A.awake", "A.onEnable"));

    driver.step();
    EXPECT_THAT(log.take(), ElementsAre("A.start", "A.fixedUpdate", "A.update", "A.lateUpdate"));
    driver.step();
    EXPECT_THAT(log.take(), ElementsAre("A.fixedUpdate", "A.update", "A.lateUpdate"));
}

TEST_F(LifecycleTest, EveryComponentOfAnActivatedTreeWakesBeforeAnyStarts) {
    SceneObject& parent = SceneObject::create("Parent");
    // Switched off before anything is added, so that adding a component wakes nothing.
    parent.setActive(false);
    parent.addComponent<Recorder>(log, "P");
    parent.createChild("Child").addComponent<Recorder>(log, "C");
    EXPECT_THAT(log.take(), IsEmpty());

    parent.setActive(true);
    EXPECT_THAT(log.take(), ElementsAre("P.awake", "P.onEnable", "C.awake", "C.onEnable"));
    // Each phase runs through all components before the next phase begins, parent ahead of child.
    driver.step();
    EXPECT_THAT(log.take(), ElementsAre("P.start", "C.start", "P.fixedUpdate", "C.fixedUpdate",
                                        "P.update", "C.update", "P.lateUpdate", "C.lateUpdate"));
}

TEST_F(LifecycleTest, StartRunsOnceAcrossDisablingAndEnabling) {
    SceneObject& object = SceneObject::create("Object");
    auto& a = object.addComponent<Recorder>(log, "A");
    // Waking and enabling already ran inside addComponent; only start is still due, and it waits
    // until the component is enabled at a step.
    a.setEnabled(false);
    driver.step();
    EXPECT_THAT(log.take(), ElementsAre("A.awake", "A.onEnable", "A.onDisable"));

    a.setEnabled(true);
    driver.step();
    EXPECT_THAT(log.take(),
                ElementsAre("A.onEnable", "A.start", "A.fixedUpdate", "A.update", "A.lateUpdate"));

    // Both changes run their hooks at once, without waiting for a frame, and start does not come
    // again.
    a.setEnabled(false);
    a.setEnabled(true);
    driver.step();
    EXPECT_THAT(log.take(), ElementsAre("A.onDisable", "A.onEnable", "A.fixedUpdate", "A.update",
                                        "A.lateUpdate"));
}

// A component added from inside another's hook wakes at once and starts before its first step,
// whichever hook added it.
TEST_F(LifecycleTest, AComponentAddedDuringAHookStartsBeforeItsFirstStep) {
    for (const char* hook : {"awake", "start", "fixedUpdate", "update", "lateUpdate"}) {
        SCOPED_TRACE(hook);
        HookLog local;
        SceneObject& object = SceneObject::create("Object");
        // Inactive until the handler is in place, or the awake hook would have run before there
        // was anything to call.
        object.setActive(false);
        auto& host = object.addComponent<Recorder>(local, "A");
        host.on(hook, [&local](Recorder& self) {
            // Frame hooks run again in each of the three frames; the count lets only the first run
            // add B.
            if (self.sceneObject().components().size() == 1) {
                self.sceneObject().addComponent<Recorder>(local, "B");
            }
        });
        object.setActive(true);
        // One frame would not do: a B added in lateUpdate, the last phase, takes its steps in a
        // later frame.
        driver.step(3);

        const auto lines = local.take();
        const auto at = [&lines](const std::string& line) {
            // A line that is not in the log gets the index lines.size(), beyond all those present.
            return std::find(lines.begin(), lines.end(), line) - lines.begin();
        };
        const auto added = at(std::string("A.") + hook);
        // The recorder writes its own line before it calls the handler, so B's waking follows
        // directly after A's hook.
        EXPECT_EQ(at("B.awake"), added + 1);
        EXPECT_EQ(at("B.onEnable"), added + 2);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "B.start"), 1);
        for (const char* step : {"B.fixedUpdate", "B.update", "B.lateUpdate"}) {
            EXPECT_LT(at("B.start"), at(step)) << step;
        }
        // These components write to this iteration's log, so they have to be gone before it is.
        object.destroyImmediate();
    }
}

// The two flags choose one of the four destroy calls; the name becomes part of the test's name.
struct DestroyCase {
    const char* name;
    bool wholeObject;
    bool immediate;
};

// A's frame step destroys B (or B's object); both were started in an earlier frame.
class DestroyTest : public LifecycleTest, public testing::WithParamInterface<DestroyCase> {};

TEST_P(DestroyTest, EndOfFrameDestructionWaitsAndImmediateDoesNot) {
    const DestroyCase& c = GetParam();
    auto& a = SceneObject::create("First").addComponent<Recorder>(log, "A");
    SceneObject& second = SceneObject::create("Second");
    auto& b = second.addComponent<Recorder>(log, "B");
    driver.step();
    log.take();

    // A Ref does not keep its target alive and turns false once the target is destroyed, so it can
    // be asked when b itself may no longer be used.
    Ref<Recorder> target(b);
    // Empty until the hook runs, which tells a hook that was never called from a target found
    // dead.
    std::optional<bool> aliveAfterTheCall;
    a.on("update", [&](Recorder&) {
        if (c.wholeObject) {
            c.immediate ? second.destroyImmediate() : second.destroy();
        } else {
            c.immediate ? b.destroyImmediate() : b.destroy();
        }
        aliveAfterTheCall = static_cast<bool>(target);
    });
    driver.step();

    ASSERT_TRUE(aliveAfterTheCall.has_value());
    EXPECT_EQ(*aliveAfterTheCall, !c.immediate);
    EXPECT_FALSE(target);
    // B.fixedUpdate appears either way, since that phase ends before A.update runs. B.update is
    // missing either way, since B is destroyed or marked before its turn. Only the place of B's
    // last two hooks differs.
    if (c.immediate) {
        EXPECT_THAT(log.take(), ElementsAre("A.fixedUpdate", "B.fixedUpdate", "A.update",
                                            "B.onDisable", "B.onDestroy", "A.lateUpdate"));
    } else {
        // Marked for destruction, B takes no further step in the frame.
        EXPECT_THAT(log.take(), ElementsAre("A.fixedUpdate", "B.fixedUpdate", "A.update",
                                            "A.lateUpdate", "B.onDisable", "B.onDestroy"));
    }
}

// The names go into the test names, so each must be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, DestroyTest,
                         testing::Values(DestroyCase{"ComponentAtEndOfFrame", false, false},
                                         DestroyCase{"ComponentAtOnce", false, true},
                                         DestroyCase{"ObjectAtEndOfFrame", true, false},
                                         DestroyCase{"ObjectAtOnce", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, DestroyingAnObjectDisablesThenDestroysItsWholeTree) {
    SceneObject& parent = SceneObject::create("Parent");
    parent.addComponent<Recorder>(log, "P");
    parent.createChild("Child").addComponent<Recorder>(log, "C");
    SceneObject& sleeping = parent.createChild("Sleeping");
    sleeping.setActive(false);
    sleeping.addComponent<Recorder>(log, "S");  // never woke: no callbacks
    driver.step();
    log.take();

    parent.destroyImmediate();
    // The whole tree is disabled before the first onDestroy, so no component is destroyed while
    // another in the tree is still enabled.
    EXPECT_THAT(log.take(),
                ElementsAre("P.onDisable", "C.onDisable", "P.onDestroy", "C.onDestroy"));
    EXPECT_EQ(driver.runtime().scenes().activeScene().find("Parent"), nullptr);
}

TEST_F(LifecycleTest, AMarkedObjectIsNoLongerFoundButStaysUntilTheEndOfTheFrame) {
    SceneObject& object = SceneObject::create("Object");
    object.addComponent<Recorder>(log, "A");
    Ref<SceneObject> ref(object);
    // Called between frames, so the object stays in place until the end of the next step, though
    // searches already pass over it.
    object.destroy();
    EXPECT_TRUE(ref);
    EXPECT_EQ(driver.runtime().scenes().activeScene().find("Object"), nullptr);
    EXPECT_EQ(object.getComponent<Recorder>(), nullptr);
    driver.step();
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DeactivationStopsFrameStepsAndRoutinesOfTheWholeTree) {
    SceneObject& parent = SceneObject::create("Parent");
    auto& child = parent.createChild("Child").addComponent<Recorder>(log, "C");
    // The log is a parameter and not a capture: a coroutine's parameters live in its own frame,
    // while captures stay in the lambda object, which may be gone when the coroutine resumes.
    const auto routine = [](HookLog& log) -> engine::Routine {
        for (;;) {
            // Written on each pass of the endless loop, so a routine that still ran after
            // deactivation would leave a line.
            log.add("routine");
            co_yield nullptr;
        }
    };
    const engine::RoutineHandle handle = child.startRoutine(routine(log));
    driver.step();
    log.take();

    parent.setActive(false);
    EXPECT_THAT(log.take(), ElementsAre("C.onDisable"));
    EXPECT_FALSE(child.sceneObject().activeInHierarchy());
    // The child's own flag is untouched; only the state it takes from its parents has changed.
    EXPECT_TRUE(child.sceneObject().activeSelf());
    EXPECT_FALSE(handle.running());
    driver.step(2);
    EXPECT_THAT(log.take(), IsEmpty());

    // Back on: steps resume, the routine and start do not.
    parent.setActive(true);
    driver.step();
    EXPECT_THAT(log.take(), ElementsAre("C.onEnable", "C.fixedUpdate", "C.update", "C.lateUpdate"));
}

TEST_F(LifecycleTest, AFaultyHookIsReportedAndTheFrameGoesOn) {
    auto& a = SceneObject::create("First").addComponent<Recorder>(log, "A");
    SceneObject::create("Second").addComponent<Recorder>(log, "B");
    a.on("update", [](Recorder&) { throw std::runtime_error("update went wrong"); });
    driver.step();
    EXPECT_TRUE(console.contains("update went wrong"));
    // B comes after A within the phase, so this line shows that the exception ended only A's hook
    // and not the phase.
    EXPECT_THAT(log.take(), testing::Contains("B.update"));
}

// Uses no fixture because the driver has to be destroyed in the middle of the test: the inner
// scope ends it while the log is still there to be read.
TEST(ApplicationQuit, ComponentsHearItBeforeTheScenesAreDestroyed) {
    vesk::test::ConsoleCapture console;
    HookLog log;
    {
        HeadlessDriver driver;
        SceneObject::create("Object").addComponent<Recorder>(log, "A");
        driver.runtime().applicationQuitting.add([&log] { log.add("applicationQuitting"); });
        driver.step();
        log.take();
    }
    EXPECT_THAT(log.take(), ElementsAre("A.onApplicationQuit", "applicationQuitting", "A.onDisable",
                                        "A.onDestroy"));
}

}  // namespace
