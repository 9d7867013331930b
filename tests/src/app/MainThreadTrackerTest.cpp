/*
 * Checks how MainThreadTracker remembers a thread and answers whether the caller is on it. The
 * first tracker added records its thread in static state, and later ones only log, with an error
 * if they wake on another thread. Until one exists, the answer is true and a warning is logged.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/SceneObject.h"
#include "src/app/MainThreadTracker.h"
#include "tests/support/app/AppFixture.h"

namespace VeskUtils::Interface::test {
namespace {

using MainThreadTrackerTest = AppTest;

constexpr const char* kTwice = "MainThreadTracker added more than once!";
constexpr const char* kOtherThread = "MainThreadTracker created on a different thread";
constexpr const char* kEmpty = "MainThread is empty!";

TEST_F(MainThreadTrackerTest, BeforeAnyTrackerTheAnswerIsTrueWithAWarning) {
    EXPECT_TRUE(MainThreadTracker::IsMainThread());
    // ElementsAre with one matcher demands exactly one warning, not just a matching one among
    // several.
    EXPECT_THAT(console_.messages(engine::LogType::Warning),
                testing::ElementsAre(testing::HasSubstr(kEmpty)));
}

TEST_F(MainThreadTrackerTest, TheFirstTrackerRecordsTheMainThread) {
    engine::SceneObject::create("tracker").addComponent<MainThreadTracker>();
    EXPECT_EQ(MainThreadTracker::MainThread(), std::this_thread::get_id());
    EXPECT_TRUE(MainThreadTracker::IsMainThread());
    // Starts as true, so a false result can only come from the worker. join() makes the write
    // visible before the value is read.
    bool onWorker = true;
    std::thread([&] { onWorker = MainThreadTracker::IsMainThread(); }).join();
    EXPECT_FALSE(onWorker);
    EXPECT_FALSE(console_.contains(kEmpty));
}

TEST_F(MainThreadTrackerTest, ASecondTrackerOnTheMainThreadLogsOnceAndKeepsTheThread) {
    engine::SceneObject::create("first").addComponent<MainThreadTracker>();
    engine::SceneObject::create("second").addComponent<MainThreadTracker>();
    EXPECT_EQ(console_.count(kTwice), 1u);
    EXPECT_EQ(MainThreadTracker::MainThread(), std::this_thread::get_id());
    // A second tracker on the same thread is logged below error level, unlike one from another
    // thread.
    EXPECT_TRUE(console_.messages(engine::LogType::Error).empty());
}

TEST_F(MainThreadTrackerTest, ATrackerWakingOnAnotherThreadIsAnErrorAndTheFirstThreadStays) {
    engine::SceneObject::create("first").addComponent<MainThreadTracker>();
    // The main thread waits meanwhile, so the scene is touched by one thread at a time.
    std::thread([] {
        // The tracker wakes on the thread that adds it, so this one sees a different thread id
        // from the first.
        engine::SceneObject::create("other").addComponent<MainThreadTracker>();
    }).join();
    EXPECT_EQ(console_.count(kOtherThread), 1u);
    EXPECT_EQ(console_.messages(engine::LogType::Error).size(), 1u);
    EXPECT_EQ(MainThreadTracker::MainThread(), std::this_thread::get_id());
}

}  // namespace
}  // namespace VeskUtils::Interface::test
