/*
 * Runs a scene-readiness monitor inside the simulated app and checks how it registers itself, when
 * it reports ready and how a wait on it ends. Each test writes and loads a scene with two editor
 * values, lets frames pass through the driver, then reads the monitor, its static instance and the
 * captured console. A wait is a routine on a separate host object, so it moves on as the driver
 * steps frames.
 */
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "src/navigation/SceneInitMonitor.h"
#include "tests/support/app/AppFixture.h"

namespace VeskUtils::Interface::Navigation::test {
namespace {

using Interface::test::AppTest;

// Runs a routine on an object of its own, as the loading screen runs the monitor's wait.
class RoutineHost final : public engine::Component {};

class SceneInitMonitorTest : public AppTest {
protected:
    // Loads a scene holding one monitor with the given editor values.
    void loadMonitorScene(float fixedDelay, float timeout) {
        writeMonitoredScene(fixedDelay, timeout);
        driver().loadScene("Monitored");
    }
    // Looks the monitor up afresh on each call, so the result belongs to the scene loaded last.
    // Null when no object has that name, so a scene must be loaded first.
    SceneInitMonitor* monitor() const {
        auto* object = findObject("Monitor");
        return object ? object->getComponent<SceneInitMonitor>() : nullptr;
    }

    // Waits through the monitor; the seconds after which the wait ended, nothing when it was
    // still waiting after `limit` seconds.
    std::optional<double> waitFor(float timeout, double limit) {
        auto& host = engine::SceneObject::create("waiter").addComponent<RoutineHost>();
        const double started = engine::Time::realtimeSinceStartup();
        const engine::RoutineHandle wait = host.startRoutine(monitor()->WaitForInitDone(timeout));
        // The limit becomes a number of frames at 60 per second, plus one: 100 s allows 6001 steps
        // before the wait counts as still running.
        if (!driver().runUntil([&] { return !wait.running(); }, static_cast<int>(limit * 60) + 1)) {
            return std::nullopt;
        }
        return engine::Time::realtimeSinceStartup() - started;
    }
};

TEST_F(SceneInitMonitorTest, EditorSettingsAtCreation) {
    struct Case {
        float fixedDelay;
        float timeout;
        bool registered;
        const char* failure;  // the reported error, if any
    };
    // Zero leaves a setting unused, so only 2 / 5 breaks the rule that the two exclude each other.
    // That error is reported but the monitor still registers, whereas a negative value in either
    // field keeps it from registering.
    const Case cases[] = {
        {0, 0, true, nullptr},
        {2, 0, true, nullptr},
        {0, 5, true, nullptr},
        {2, 5, true, "FixedDelay and Timeout are mutually exclusive."},
        {-1, 0, false, "Timeout must be positive! (Parameter 'Timeout')"},
        {0, -1, false, "Timeout must be positive! (Parameter 'Timeout')"},
    };
    for (const Case& c : cases) {
        // Each row expects exactly one exception or none, so messages of the row before must not
        // count.
        console_.clear();
        loadMonitorScene(c.fixedDelay, c.timeout);
        const std::string label = std::to_string(c.fixedDelay) + " / " + std::to_string(c.timeout);
        // For a refused monitor both checks matter: the component is still found in the scene but
        // is not the instance, and the instance is null rather than the monitor of the previous
        // row.
        EXPECT_EQ(SceneInitMonitor::Instance() == monitor(), c.registered) << label;
        EXPECT_EQ(SceneInitMonitor::Instance() == nullptr, !c.registered) << label;
        const auto errors = console_.messages(engine::LogType::Exception);
        if (c.failure) {
            // Stops the test here when the count is wrong, because the next line reads the first
            // element.
            ASSERT_EQ(errors.size(), 1u) << label;
            EXPECT_NE(errors[0].find(c.failure), std::string::npos) << errors[0];
        } else {
            EXPECT_TRUE(errors.empty()) << label;
        }
    }
}

TEST_F(SceneInitMonitorTest, AFixedDelayReportsReadyAfterThatManySeconds) {
    loadMonitorScene(2, 0);
    // 1.98 s and then 2.02 s lie about one frame to either side of the two-second delay, which
    // leaves room for frame rounding.
    driver().runFor(1.98);
    EXPECT_FALSE(monitor()->IsInitDone());
    driver().runFor(0.04);
    EXPECT_TRUE(monitor()->IsInitDone());
}

TEST_F(SceneInitMonitorTest, ASecondMonitorTakesOverWithAnError) {
    loadMonitorScene(0, 0);
    engine::SceneObject& other = engine::SceneObject::create("Other");
    other.setActive(false);
    auto& second = other.addComponent<SceneInitMonitor>();
    other.setActive(true);
    EXPECT_TRUE(console_.contains(
        "Multiple SceneInitMonitor instances detected! Overriding old instance!"));
    EXPECT_EQ(SceneInitMonitor::Instance(), &second);
    other.destroyImmediate();
    // The instance becomes null and does not fall back to the first monitor, although that one is
    // still in the scene.
    EXPECT_EQ(SceneInitMonitor::Instance(), nullptr);
}

TEST_F(SceneInitMonitorTest, TimeLimitsOfTheWait) {
    struct Case {
        float monitorTimeout;
        float argument;
        std::optional<double> endsAfter;  // seconds; nothing: still waiting after 100 s
        const char* overrideLine;
    };
    // A positive argument wins over the monitor's own limit, an argument of 0 falls back to it,
    // and two zeros mean no limit at all. With 3 and 1 the wait ends after 1 s and logs the
    // override; with 2.5 and 2.5 nothing changes, so no override line is expected.
    const Case cases[] = {
        {0, 0, std::nullopt, nullptr}, {3, 0, 3.0, nullptr},
        {0, 2, 2.0, nullptr},          {3, 1, 1.0, "Arg timeout 1 overrides pre filled Timeout 3"},
        {2.5f, 2.5f, 2.5, nullptr},
    };
    for (const Case& c : cases) {
        console_.clear();
        loadMonitorScene(0, c.monitorTimeout);
        int timedOut = 0;
        monitor()->TimedOut.add([&] { ++timedOut; });
        const auto ended = waitFor(c.argument, 100);
        const std::string label =
            std::to_string(c.monitorTimeout) + " / " + std::to_string(c.argument);
        EXPECT_TRUE(console_.contains("Waiting for scene to initialize (Monitor)")) << label;
        EXPECT_EQ(ended.has_value(), c.endsAfter.has_value()) << label;
        if (c.endsAfter) {
            // The slack is a frame and a half, 0.025 s, since the wait can end only on a frame.
            EXPECT_NEAR(*ended, *c.endsAfter, 1.5 / 60) << label;
            EXPECT_EQ(timedOut, 1) << label;
            EXPECT_EQ(console_.count("SceneInit timed out!"), 1u) << label;
        } else {
            EXPECT_EQ(timedOut, 0) << label;
        }
        EXPECT_EQ(console_.contains("overrides pre filled Timeout"), c.overrideLine != nullptr)
            << label;
        if (c.overrideLine) {
            EXPECT_TRUE(console_.contains(c.overrideLine)) << label;
        }
    }
}

TEST_F(SceneInitMonitorTest, TheWaitEndsOneFrameAfterTheSceneIsReady) {
    loadMonitorScene(0, 0);
    auto& host = engine::SceneObject::create("waiter").addComponent<RoutineHost>();
    const engine::RoutineHandle wait = host.startRoutine(monitor()->WaitForInitDone(0));
    driver().runFor(30);
    EXPECT_TRUE(wait.running());
    monitor()->InitDone();
    // Readiness does not end the wait in the next frame: it is still running after this step and
    // over after the second. The 30 s before show that without a limit it would go on.
    driver().step();
    EXPECT_TRUE(wait.running());
    driver().step();
    EXPECT_FALSE(wait.running());
    EXPECT_FALSE(console_.contains("SceneInit timed out!"));
}

TEST_F(SceneInitMonitorTest, NegativeTimeoutsAreRefused) {
    loadMonitorScene(0, 0);
    try {
        monitor()->SetTimeout(-1);
        ADD_FAILURE() << "SetTimeout(-1) was accepted";
    } catch (const engine::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Timeout must be positive! (Parameter 'timeout')");
    }
    // This call stands outside the try block because it must not throw: the argument is checked
    // when the routine takes its first step.
    engine::Routine wait = monitor()->WaitForInitDone(-1);
    try {
        wait.step();
        ADD_FAILURE() << "WaitForInitDone(-1) was accepted";
    } catch (const engine::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "timeout must be positive! (Parameter 'timeout')");
    }
    monitor()->SetTimeout(4);
    EXPECT_EQ(monitor()->Timeout, 4);
}

}  // namespace
}  // namespace VeskUtils::Interface::Navigation::test
