#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "src/input/ParticleSystemEvent.h"
#include "tests/support/ConsoleCapture.h"

namespace VeskUtils::Events {
namespace {

// Frames of 0.05 s; particles live 1 s.
class ParticleSystemEventTest : public testing::Test {
protected:
    ParticleSystemEvent& effect(bool playOnAwake, bool looping, float maxLifeTime) {
        auto& object = engine::SceneObject::create("Sparks");
        object.setActive(false);  // wakes once set up, as when loaded from a scene file
        auto& system = object.addComponent<engine::ParticleSystem>();
        system.setPlayOnAwake(playOnAwake);
        system.setLooping(looping);
        system.setDuration(1);
        system.setStartLifetime(1);
        system.setEmissionRate(20);
        auto& event = object.addComponent<ParticleSystemEvent>();
        event.maxLifeTime = maxLifeTime;
        event.ParticleSystemDone.add(
            [this](ParticleSystemEvent&) { reports.push_back(engine::Time::time()); });
        object.setActive(true);
        return event;
    }

    vesk::test::ConsoleCapture console;
    engine::HeadlessDriver driver{0.05};
    std::vector<double> reports;
};

// Emitting for good, so only the limit ends it: stopped and reported once, 2 s after it started,
// and not again while its last particles fade out.
TEST_F(ParticleSystemEventTest, ALimitedRunIsStoppedAndReportedOnceWhenTheLimitIsReached) {
    auto& event = effect(true, true, 2);
    driver.step();
    const double started = engine::Time::time();
    driver.runFor(5);

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NEAR(reports[0] - started, 2.0, 0.051);
    EXPECT_TRUE(event.attachedParticleSystem().isStopped());
    EXPECT_FALSE(event.attachedParticleSystem().isAlive());
}

// One second of emission, particles of one second: the last one dies near 2 s.
TEST_F(ParticleSystemEventTest, AnUnlimitedRunIsReportedInTheFirstFrameItIsNoLongerAlive) {
    auto& event = effect(true, false, -1);
    const engine::ParticleSystem& system = event.attachedParticleSystem();
    bool aliveBefore = true;
    while (reports.empty() && engine::Time::time() < 5) {
        aliveBefore = system.isAlive();
        driver.step();
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(aliveBefore);
    EXPECT_FALSE(system.isAlive());
    EXPECT_NEAR(reports[0], 2.0, 0.11);
    driver.runFor(2);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(ParticleSystemEventTest, ASystemThatWaitsToBePlayedIsReportedOnlyAfterItRan) {
    auto& event = effect(false, false, -1);
    driver.runFor(3);
    EXPECT_TRUE(reports.empty());

    event.attachedParticleSystem().play();
    driver.runFor(3);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(ParticleSystemEventTest, EachRunIsReportedOnce) {
    auto& event = effect(true, false, -1);
    driver.runFor(3);
    event.attachedParticleSystem().play();
    driver.runFor(3);
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(ParticleSystemEventTest, ResetDropsTheListeners) {
    auto& event = effect(true, false, -1);
    event.ResetEvent();
    driver.runFor(3);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace VeskUtils::Events
