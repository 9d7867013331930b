/*
 * Checks lines, particle systems and frame animation by running a headless world for a set time
 * and reading the component's state or the draw list. Frames last 0.02 seconds, so the expected
 * counts, positions and sprites follow from simple arithmetic on rates and lifetimes. The
 * animation tests extend the same fixture with a car that has three states built from four
 * one-pixel sprites.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/ConsoleCapture.h"

namespace engine {
namespace {

// A headless run at 50 frames a second (one fixed step per frame) with a camera at the origin.
class Effects : public ::testing::Test {
protected:
    Effects() : driver_(0.02) {
        SceneObject& camera = SceneObject::create("Camera");
        camera.transform().setPosition({0, 0, -10});
        camera.addComponent<Camera>();
    }
    std::vector<const DrawCommand*> drawn() { return driver_.drawList(); }

    HeadlessDriver driver_;
};

TEST_F(Effects, LineDrawsOneQuadPerSegmentAndALoopClosesIt) {
    auto& line = SceneObject::create("Line").addComponent<LineRenderer>();
    // Three points make two segments; closing the loop adds the one from the last point back to
    // the first.
    line.setPositions({{-2, 0, 0}, {0, 2, 0}, {2, 0, 0}});
    line.setWidth(0.2f);
    driver_.step();
    EXPECT_EQ(drawn().size(), 2U);
    line.setLoop(true);
    driver_.step();
    EXPECT_EQ(drawn().size(), 3U);
    const Rect b = line.bounds();
    // Bounds include half the width: the leftmost point -2 less 0.1 gives -2.1, and the top point
    // 2 plus 0.1 gives 2.1.
    EXPECT_FLOAT_EQ(b.x, -2.1f);
    EXPECT_FLOAT_EQ(b.yMax(), 2.1f);
    // Three points have indices 0 to 2, so 3 is one past the end; setting a position does not grow
    // the line.
    EXPECT_THROW(line.setPosition(3, {}), ArgumentOutOfRangeError);
}

TEST_F(Effects, LineInLocalSpaceFollowsItsObject) {
    SceneObject& o = SceneObject::create("Line");
    o.transform().setPosition({3, 1, 0});
    auto& line = o.addComponent<LineRenderer>();
    line.setPositions({{0, 0, 0}, {1, 0, 0}});
    line.setUseWorldSpace(false);
    // The width is left at its default here, and the 0.05 is half of it. The first point is the
    // local origin, which the object's position moves to x = 3.
    EXPECT_NEAR(line.bounds().x, 3 - 0.05f, 1e-5);
    line.setUseWorldSpace(true);
    EXPECT_NEAR(line.bounds().x, -0.05f, 1e-5);
}

TEST_F(Effects, BurstComesOnTheFirstFrameAndRateFillsTheRest) {
    auto& ps = SceneObject::create("Stars").addComponent<ParticleSystem>();
    ps.setSeed(7);
    ps.setBurst(20);
    ps.setEmissionRate(10);
    ps.setStartLifetime(100);
    driver_.step();
    EXPECT_EQ(ps.particleCount(), 20U);
    driver_.runFor(1.0);
    // The burst of 20 plus 10 a second for one second gives 30. One particle of slack allows for
    // emission that falls on a frame's edge, and the lifetime of 100 seconds keeps deaths out of
    // the count.
    EXPECT_NEAR(static_cast<double>(ps.particleCount()), 30, 1);
    EXPECT_EQ(drawn().size(), ps.particleCount());
}

TEST_F(Effects, ParticlesFlyAtTheirSpeedAndDieAfterTheirLifetime) {
    auto& ps = SceneObject::create("Sparks").addComponent<ParticleSystem>();
    ps.setSeed(1);
    ps.setEmissionRate(0);
    ps.setBurst(5);
    ps.setStartSpeed(2);
    ps.setStartSize(0.1f);
    ps.setStartLifetime(1.5f);
    // Without looping and with a rate of 0, nothing replaces the five particles once they die.
    ps.setLooping(false);
    ps.setDuration(1);
    driver_.step();
    driver_.runFor(1.0);
    const Rect b = ps.bounds();
    // After about one second at speed 2 a particle is some 2 units out, and half its size adds
    // 0.05, so 2.1 is the ceiling. How near the farthest side comes to that depends on the
    // directions drawn, which the fixed seed keeps the same from run to run.
    EXPECT_LE(std::max({std::abs(b.x), std::abs(b.y), b.xMax(), b.yMax()}), 2.1f);
    EXPECT_GE(std::max({std::abs(b.x), std::abs(b.y), b.xMax(), b.yMax()}), 1.8f);
    EXPECT_TRUE(ps.isAlive());
    // This brings the age to about 1.6 seconds, past the lifetime of 1.5.
    driver_.runFor(0.6);
    EXPECT_EQ(ps.particleCount(), 0U);
    EXPECT_FALSE(ps.isAlive());
}

TEST_F(Effects, OneShotEffectReportsFinishedOnceAndStops) {
    auto& ps = SceneObject::create("Confetti").addComponent<ParticleSystem>();
    ps.setLooping(false);
    ps.setDuration(0.5f);
    ps.setStartLifetime(0.5f);
    int finished = 0;
    ps.finished.add([&](ParticleSystem&) { ++finished; });
    // Emission ended at 0.5 seconds, but particles born shortly before that live until about 1.0.
    // At 0.7 the effect is still alive, and at 1.2 it has finished.
    driver_.runFor(0.7);
    EXPECT_TRUE(ps.isAlive());
    driver_.runFor(0.5);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(ps.isStopped());
    EXPECT_FALSE(ps.isAlive());
    // A further second shows that the event is not raised again on later frames.
    driver_.runFor(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(Effects, PauseFreezesAndStopLetsParticlesLiveOn) {
    auto& ps = SceneObject::create("Glitter").addComponent<ParticleSystem>();
    ps.setStartLifetime(1);
    driver_.runFor(0.5);
    ps.pause();
    const std::size_t frozen = ps.particleCount();
    const Rect where = ps.bounds();
    // Two seconds is twice the lifetime, so particles that still aged while paused would be gone.
    driver_.runFor(2);
    EXPECT_TRUE(ps.isPaused());
    EXPECT_EQ(ps.particleCount(), frozen);
    EXPECT_EQ(ps.bounds(), where);
    // Playing first lifts the pause, so the stop below acts on a running system. It ends emission
    // and leaves the particles to age out within their one second.
    ps.play();
    ps.stop();
    EXPECT_TRUE(ps.isStopped());
    EXPECT_TRUE(ps.isAlive()) << "stopped, its particles still out";
    driver_.runFor(1.1);
    EXPECT_FALSE(ps.isAlive());
}

TEST_F(Effects, WithoutPlayOnAwakeNothingHappensUntilPlay) {
    SceneObject& o = SceneObject::create("Idle");
    // The object is inactive while the component is added, so play-on-awake can be switched off
    // before the system wakes. On an active object the setting would come too late.
    o.setActive(false);
    auto& ps = o.addComponent<ParticleSystem>();
    ps.setPlayOnAwake(false);
    o.setActive(true);
    driver_.runFor(1);
    EXPECT_TRUE(ps.isStopped());
    EXPECT_EQ(ps.particleCount(), 0U);
    ps.play();
    driver_.runFor(1);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_GT(ps.particleCount(), 0U);
}

TEST_F(Effects, MaxParticlesCapsTheCount) {
    auto& ps = SceneObject::create("Fountain").addComponent<ParticleSystem>();
    ps.setMaxParticles(15);
    ps.setBurst(100);
    driver_.step();
    // The cap cuts a single burst too: 100 were asked for and 15 come.
    EXPECT_EQ(ps.particleCount(), 15U);
}

class Animation : public Effects {
protected:
    Animation() {
        texture_ = Texture::create(4, 1, Color::white());
        for (int i = 0; i < 4; ++i) {
            // Each sprite covers one pixel column of the shared texture and is named after its
            // index, so shown() can tell which frame is up.
            frames_.push_back(Sprite::create(*texture_, {static_cast<float>(i), 0, 1, 1}));
            frames_.back()->setName("f" + std::to_string(i));
        }
        SceneObject& o = SceneObject::create("Car");
        renderer_ = &o.addComponent<SpriteRenderer>();
        animator_ = &o.addComponent<Animator>();
        // The order matters: the first state, idle, is the one the animator starts in.
        animator_->setStates({state("idle", {0}, true), state("run", {1, 2, 3}, true),
                              state("crash", {3, 0}, false)});
    }
    // Builds a state from indices into frames_, which may come in any order, as crash does with 3
    // then 0. At 10 frames a second each picture stays for 0.1 seconds, or five frames of the
    // driver.
    AnimatorState state(const char* name, std::vector<int> frames, bool loop) {
        AnimatorState s;
        s.name = name;
        for (int f : frames) {
            s.frames.push_back(*frames_[static_cast<std::size_t>(f)]);
        }
        s.framesPerSecond = 10;
        s.loop = loop;
        return s;
    }
    std::string shown() const { return renderer_->sprite() ? renderer_->sprite()->name() : ""; }

    std::unique_ptr<Texture> texture_;
    std::vector<std::unique_ptr<Sprite>> frames_;
    SpriteRenderer* renderer_ = nullptr;
    Animator* animator_ = nullptr;
};

TEST_F(Animation, StartsInTheFirstStateAndStepsFramesAtItsRate) {
    driver_.step();
    EXPECT_EQ(animator_->currentState(), "idle");
    EXPECT_EQ(shown(), "f0");
    animator_->play("run");
    std::vector<std::string> seen;
    for (int i = 0; i < 8; ++i) {
        // Recorded before time moves on, so the first entry is the frame that play() shows at
        // once. Eight entries pass the end of the three-frame state twice.
        seen.push_back(shown());
        driver_.runFor(0.1);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"f1", "f2", "f3", "f1", "f2", "f3", "f1", "f2"}));
}

TEST_F(Animation, PlayingTheSameStateAgainDoesNotRestartIt) {
    driver_.step();
    animator_->play("run");
    driver_.runFor(0.1);
    animator_->play("run");
    // The second play() left the state at its second frame; restart() is what returns it to the
    // first, without waiting for a frame.
    EXPECT_EQ(shown(), "f2");
    animator_->restart("run");
    EXPECT_EQ(shown(), "f1");
}

TEST_F(Animation, StateThatDoesNotLoopHoldsItsLastFrame) {
    driver_.step();
    animator_->play("crash");
    // One second is ten times a picture's duration, far beyond the two frames of crash, so f0 has
    // to be held rather than just passed through.
    driver_.runFor(1);
    EXPECT_EQ(shown(), "f0");
    EXPECT_TRUE(animator_->finished());
}

TEST_F(Animation, DisabledAnimatorHoldsItsFrameAndUnknownStatesAreReported) {
    vesk::test::ConsoleCapture console;
    driver_.step();
    animator_->play("run");
    animator_->setEnabled(false);
    driver_.runFor(0.5);
    EXPECT_EQ(shown(), "f1");
    animator_->play("fly");
    // An unknown name leaves the current state in place.
    EXPECT_EQ(animator_->currentState(), "run");
    EXPECT_TRUE(console.contains("has no state 'fly'"));
}

}  // namespace
}  // namespace engine
