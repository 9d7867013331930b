/*
 * Checks how engine::Routine coroutines start, wait, nest, fail and stop. Most tests hand a
 * routine to a Recorder component and step a HeadlessDriver, then compare the frame of resumption,
 * the log order or the handle's state with what is expected. The RoutineByHand tests leave the
 * scheduler out and call step() directly. Routines receive what they use as parameters, because a
 * coroutine's frame keeps its parameters, whereas captures stay in the lambda object and die with
 * it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/ConsoleCapture.h"

using engine::HeadlessDriver;
using engine::Routine;
using engine::SceneObject;
using testing::ElementsAre;
using vesk::test::HookLog;
using vesk::test::Recorder;

namespace {

// Finishes when the test sets done, so the moment of completion is under the test's control.
class Operation final : public engine::AsyncOperation {
public:
    bool isDone() const override { return done; }
    bool done = false;
};

// Everything a routine under test can wait on, and where it writes what happened.
struct Probe {
    HookLog& log;
    bool flag = false;
    std::shared_ptr<Operation> operation = std::make_shared<Operation>();
    // Stays negative until the routine resumes; the stepping loop in WaitTest uses that to know
    // when to stop.
    std::int64_t resumedFrame = -1;
};

// Two yields split the body into three pieces: the first runs when the routine starts, the others
// one frame apart.
Routine twoFrames(HookLog& log) {
    log.add("inner.begin");
    co_yield nullptr;
    log.add("inner.middle");
    co_yield nullptr;
    log.add("inner.end");
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct WaitCase {
    const char* name;
    float timeScale;
    std::function<Routine(Probe&)> routine;
    std::int64_t resumedFrame;
};

// Each routine starts between frames 1 and 2 and records the frame it resumed in. The flag is
// raised and the operation finished just before frame 5 is stepped.
const WaitCase kWaitCases[] = {
    {"NextFrame", 1,
     [](Probe& p) -> Routine {
         co_yield nullptr;
         p.resumedFrame = engine::Time::frameCount();
     },
     2},
    {"EndOfFrame", 1,
     [](Probe& p) -> Routine {
         // Gives the same frame number as a plain next-frame wait; the two differ only in their
         // place within the frame, which RoutinePlace checks.
         co_yield engine::wait::endOfFrame();
         p.resumedFrame = engine::Time::frameCount();
     },
     2},
    // 0.5 s after 1/60 s is the 31st frame of 1/60 s.
    {"GameSeconds", 1,
     [](Probe& p) -> Routine {
         co_yield engine::wait::seconds(0.5);
         p.resumedFrame = engine::Time::frameCount();
     },
     31},
    {"GameSecondsAtHalfSpeed", 0.5f,
     [](Probe& p) -> Routine {
         // At half speed each frame of 1/60 s adds 1/120 s of game time, so 0.5 s takes 60 frames
         // after frame 1.
         co_yield engine::wait::seconds(0.5);
         p.resumedFrame = engine::Time::frameCount();
     },
     61},
    {"RealSecondsAtHalfSpeed", 0.5f,
     [](Probe& p) -> Routine {
         // Real time ignores the scale, so the result matches the full-speed case: 30 frames after
         // frame 1.
         co_yield engine::wait::realSeconds(0.5);
         p.resumedFrame = engine::Time::frameCount();
     },
     31},
    {"Until", 1,
     [](Probe& p) -> Routine {
         co_yield engine::wait::until([&p] { return p.flag; });
         p.resumedFrame = engine::Time::frameCount();
     },
     5},
    {"AsyncOperation", 1,
     [](Probe& p) -> Routine {
         co_yield p.operation;
         p.resumedFrame = engine::Time::frameCount();
     },
     5},
    // The nested routine starts at once and takes two more frames; its parent goes on in the
    // frame where it ends.
    {"NestedRoutine", 1,
     [](Probe& p) -> Routine {
         // "inner.begin" is logged before frame 2, "inner.middle" in frame 2 and "inner.end" in
         // frame 3, where the parent resumes as well.
         co_yield twoFrames(p.log);
         p.resumedFrame = engine::Time::frameCount();
     },
     3},
};

class WaitTest : public testing::TestWithParam<WaitCase> {
protected:
    vesk::test::ConsoleCapture console;
    HookLog log;
    HeadlessDriver driver;
};

TEST_P(WaitTest, TheRoutineResumesWhenItsWaitIsOver) {
    const WaitCase& c = GetParam();
    Probe probe{log};
    auto& host = SceneObject::create("Host").addComponent<Recorder>(log, "Host");
    driver.runtime().setTimeScale(c.timeScale);
    // Completes frame 1, so that the wait is measured from a running game and the loop below can
    // count from 2.
    driver.step();
    host.startRoutine(c.routine(probe));
    // The limit lies above the longest expected wait, frame 61. A routine that never resumes
    // leaves -1 behind and fails the comparison instead of hanging the test.
    for (int frame = 2; frame <= 100 && probe.resumedFrame < 0; ++frame) {
        if (frame == 5) {
            probe.flag = true;
            probe.operation->done = true;
        }
        driver.step();
    }
    EXPECT_EQ(probe.resumedFrame, c.resumedFrame);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WaitTest, testing::ValuesIn(kWaitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Where in the frame a routine runs: after the frame steps, or after drawing for end of frame.
TEST(RoutinePlace, NextFrameRunsBeforeAfterFrameStepsAndEndOfFrameAfterThem) {
    HookLog log;
    // With this frame length each of the checked steps contains exactly one fixedUpdate, which
    // keeps the expected order exact.
    HeadlessDriver driver(0.02);
    auto& host = SceneObject::create("Host").addComponent<Recorder>(log, "A");
    driver.step();
    const auto routine = [](HookLog& log, bool endOfFrame) -> Routine {
        if (endOfFrame) {
            co_yield engine::wait::endOfFrame();
        } else {
            co_yield nullptr;
        }
        log.add("resumed");
    };
    host.startRoutine(routine(log, false));
    // Drops the hooks logged while the host was set up and stepped once, leaving only the next
    // frame to compare.
    log.take();
    driver.step();
    EXPECT_THAT(log.take(), ElementsAre("A.fixedUpdate", "A.update", "resumed", "A.lateUpdate"));

    host.startRoutine(routine(log, true));
    driver.step();
    EXPECT_THAT(log.take(), ElementsAre("A.fixedUpdate", "A.update", "A.lateUpdate", "resumed"));
}

TEST(RoutineNesting, TheInnerRoutineRunsToItsEndBeforeItsParentGoesOn) {
    HookLog log;
    HeadlessDriver driver;
    auto& host = SceneObject::create("Host").addComponent<Recorder>(log, "Host");
    const auto outer = [](HookLog& log) -> Routine {
        log.add("outer.begin");
        co_yield twoFrames(log);
        log.add("outer.end");
    };
    log.take();
    host.startRoutine(outer(log));
    EXPECT_THAT(log.take(), ElementsAre("outer.begin", "inner.begin"));
    driver.step(3);
    std::vector<std::string> routineLines;
    for (const auto& line : log.take()) {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test; it filters out the host's own hooks.
        if (line.rfind("Host.", 0) != 0) {
            routineLines.push_back(line);
        }
    }
    EXPECT_THAT(routineLines, ElementsAre("inner.middle", "inner.end", "outer.end"));
}

TEST(RoutineErrors, AnErrorInANestedRoutineSurfacesInItsParent) {
    vesk::test::ConsoleCapture console;
    HookLog log;
    HeadlessDriver driver;
    auto& host = SceneObject::create("Host").addComponent<Recorder>(log, "Host");
    const auto failing = []() -> Routine {
        co_yield nullptr;
        throw std::runtime_error("inner failed");
    };
    // The captured lambda is a local of the test, and so is this closure, so the reference is
    // still good when the routine first runs and yields the nested one.
    const auto parent = [&failing](HookLog& log) -> Routine {
        try {
            co_yield failing();
        } catch (const std::runtime_error& e) {
            log.add(std::string("caught: ") + e.what());
        }
        // Yields again to show that the parent is still scheduled after the error. It stands after
        // the handler because co_yield is not allowed inside a catch block.
        co_yield nullptr;
        log.add("parent went on");
    };
    host.startRoutine(parent(log));
    driver.step(3);
    const auto lines = log.take();
    EXPECT_THAT(lines, testing::Contains("caught: inner failed"));
    EXPECT_THAT(lines, testing::Contains("parent went on"));
    // An error that the parent caught must not be reported to the console.
    EXPECT_FALSE(console.contains("inner failed"));
}

TEST(RoutineErrors, AnUncaughtErrorEndsTheRoutineAndIsReported) {
    vesk::test::ConsoleCapture console;
    HookLog log;
    HeadlessDriver driver;
    auto& host = SceneObject::create("Host").addComponent<Recorder>(log, "Host");
    const auto failing = [](HookLog& log) -> Routine {
        co_yield nullptr;
        log.add("failing");
        throw std::runtime_error("routine failed");
    };
    const auto parent = [&failing](HookLog& log) -> Routine {
        co_yield failing(log);
        log.add("parent went on");
    };
    const auto handle = host.startRoutine(parent(log));
    driver.step(3);
    EXPECT_FALSE(handle.running());
    // Exactly one report, although the error passes through both the nested routine and its
    // parent.
    EXPECT_EQ(console.count("routine failed"), 1u);
    EXPECT_THAT(log.take(), testing::Not(testing::Contains("parent went on")));
    EXPECT_THAT(console.messages(engine::LogType::Exception), ElementsAre("routine failed"));
}

// Stepped by hand, a routine runs one piece per call whatever it yields.
TEST(RoutineByHand, EachStepRunsToTheNextYieldIgnoringWhatItWaitsFor) {
    HookLog log;
    // The lambda object is gone after this statement, which is harmless as it captures nothing;
    // the log reference lives in the coroutine's frame.
    auto routine = [](HookLog& log) -> Routine {
        log.add("1");
        co_yield engine::wait::seconds(1000);
        log.add("2");
        co_yield engine::wait::until([] { return false; });
        log.add("3");
        co_yield twoFrames(log);  // handed back, not run
        log.add("4");
        co_yield engine::wait::endOfFrame();
        log.add("5");
    }(log);
    std::vector<bool> more;
    for (int i = 0; i < 5; ++i) {
        more.push_back(routine.step());
    }
    // Four yields make five pieces. The fifth runs to the end and returns false, and the missing
    // "inner.begin" shows that the nested routine was never entered.
    EXPECT_THAT(more, ElementsAre(true, true, true, true, false));
    EXPECT_THAT(log.take(), ElementsAre("1", "2", "3", "4", "5"));
    EXPECT_TRUE(routine.done());
    EXPECT_FALSE(routine.step());
}

TEST(RoutineByHand, AnErrorComesOutOfTheStepThatRaisedItAndEndsTheRoutine) {
    auto routine = []() -> Routine {
        co_yield nullptr;
        throw std::invalid_argument("second step failed");
    }();
    EXPECT_TRUE(routine.step());
    // The inner handler checks the message and rethrows, so that EXPECT_THROW can still check the
    // type.
    EXPECT_THROW(
        {
            try {
                routine.step();
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "second step failed");
                throw;
            }
        },
        std::invalid_argument);
    EXPECT_TRUE(routine.done());
    // Stepping a finished routine is allowed: it returns false and does not raise the old error
    // again.
    EXPECT_FALSE(routine.step());
}

// Creating the routine only suspends it at its start. The body has no yield, so the single step
// runs all of it and already returns false.
TEST(RoutineByHand, NoStepRunsBeforeTheFirstCall) {
    bool ran = false;
    auto routine = [](bool& ran) -> Routine {
        ran = true;
        co_return;
    }(ran);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(routine.step());
    EXPECT_TRUE(ran);
}

// Sets a flag when the routine's frame is destroyed, with its locals.
struct Sentinel {
    bool& destroyed;
    ~Sentinel() { destroyed = true; }
};

struct StopCase {
    const char* name;
    std::function<void(Recorder& host, const engine::RoutineHandle& handle)> stop;
    bool stops;
};

// Disabling the component is the one entry that must not stop the routine; deactivating the object
// or its parent does.
const StopCase kStopCases[] = {
    {"ByHandle", [](Recorder& host, const auto& handle) { host.stopRoutine(handle); }, true},
    {"AllOfTheComponent", [](Recorder& host, const auto&) { host.stopAllRoutines(); }, true},
    {"DeactivatingTheObject",
     [](Recorder& host, const auto&) { host.sceneObject().setActive(false); }, true},
    {"DeactivatingAParent",
     [](Recorder& host, const auto&) { host.sceneObject().parent()->setActive(false); }, true},
    {"DestroyingTheComponent", [](Recorder& host, const auto&) { host.destroy(); }, true},
    {"DestroyingTheObjectAtOnce",
     [](Recorder& host, const auto&) { host.sceneObject().destroyImmediate(); }, true},
    {"DisablingTheComponent", [](Recorder& host, const auto&) { host.setEnabled(false); }, false},
};

class StopTest : public testing::TestWithParam<StopCase> {};

// The counter tells whether the routine went on. It reaches 1 at the start and 2 after one frame;
// two more frames make it 4 if the routine survived, while a stopped one stays at 2.
TEST_P(StopTest, AStoppedRoutineNeverResumesAndItsFrameIsReleased) {
    const StopCase& c = GetParam();
    HookLog log;
    HeadlessDriver driver;
    auto& host =
        SceneObject::create("Parent").createChild("Host").addComponent<Recorder>(log, "Host");
    int steps = 0;
    bool released = false;
    const auto routine = [](int& steps, bool& released) -> Routine {
        Sentinel sentinel{released};
        for (;;) {
            ++steps;
            co_yield nullptr;
        }
    };
    const auto handle = host.startRoutine(routine(steps, released));
    driver.step();
    ASSERT_EQ(steps, 2);
    ASSERT_TRUE(handle.running());

    c.stop(host, handle);
    driver.step(2);
    EXPECT_EQ(handle.running(), !c.stops);
    EXPECT_EQ(steps, c.stops ? 2 : 4);
    EXPECT_EQ(released, c.stops);
}

INSTANTIATE_TEST_SUITE_P(Ways, StopTest, testing::ValuesIn(kStopCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Stops once with nothing running and once with a routine running, then starts another. That last
// one must still be tied to its object, so deactivating the object has to end it too.
TEST(RoutineStop, ARoutineStartedAfterAllWereStoppedStillEndsWithItsObject) {
    HookLog log;
    HeadlessDriver driver;
    auto& host = SceneObject::create("Host").addComponent<Recorder>(log, "Host");
    const auto forever = []() -> Routine {
        for (;;) {
            co_yield nullptr;
        }
    };
    host.stopAllRoutines();
    const auto first = host.startRoutine(forever());
    host.stopAllRoutines();
    const auto second = host.startRoutine(forever());
    driver.step();
    ASSERT_TRUE(second.running());

    host.sceneObject().setActive(false);
    driver.step();
    EXPECT_FALSE(first.running());
    EXPECT_FALSE(second.running());
}

// The refused start gives back a handle that is not running, leaves the body unentered and writes
// a console message naming the object.
TEST(RoutineStart, ARoutineOnAnInactiveObjectDoesNotStart) {
    vesk::test::ConsoleCapture console;
    HookLog log;
    HeadlessDriver driver;
    SceneObject& object = SceneObject::create("Sleeper");
    object.setActive(false);
    auto& host = object.addComponent<Recorder>(log, "Host");
    bool ran = false;
    const auto handle = host.startRoutine([](bool& ran) -> Routine {
        ran = true;
        co_return;
    }(ran));
    EXPECT_FALSE(ran);
    EXPECT_FALSE(handle.running());
    EXPECT_TRUE(console.contains("Sleeper"));
}

// The body runs up to its first yield inside startRoutine itself, before any frame is stepped; the
// next frame runs off its end, and the handle stops reporting it as running.
TEST(RoutineStart, TheFirstStepRunsAtOnce) {
    HookLog log;
    HeadlessDriver driver;
    auto& host = SceneObject::create("Host").addComponent<Recorder>(log, "Host");
    bool ran = false;
    const auto handle = host.startRoutine([](bool& ran) -> Routine {
        ran = true;
        co_yield nullptr;
    }(ran));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(handle.running());
    driver.step();
    EXPECT_FALSE(handle.running());
}

}  // namespace
