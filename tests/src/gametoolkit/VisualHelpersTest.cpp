/*
 * Exercises the toolkit's small visual helpers one at a time: scaling bars, pulses, scrolling
 * backgrounds, follower cameras, lookers, resetters, tween cleaners and greyscale. A typical test
 * builds an object in code, adds the helper, lets the driver run some frames and reads the
 * transform or material back. Unusable settings are expected to show as a clamped value, a
 * disabled component, a console message or an exception. Since helpers may take their starting
 * values when they wake or first run, the order of setup and stepping matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "src/gametoolkit/BackgroundRepeater.h"
#include "src/gametoolkit/FollowerCam.h"
#include "src/gametoolkit/Geom.h"
#include "src/gametoolkit/LookAtMouse.h"
#include "src/gametoolkit/ObjectResetter.h"
#include "src/gametoolkit/ScalePulser.h"
#include "src/gametoolkit/ScalingBar.h"
#include "src/gametoolkit/TweenCleaner.h"
#include "src/gametoolkit/VESKGrayscale.h"
#include "tests/src/gametoolkit/SequenceFixture.h"
#include "tests/src/gametoolkit/ToolkitSampleFixture.h"

namespace VeskUtils::Visual::test {
namespace {

using engine::SceneObject;
using engine::Vector3;

// content belongs to the derived class, so it is set after SequenceFixture has built its driver
// but before a test body runs.
class VisualHelpersTest : public SequenceFixture {
protected:
    SceneObject& object(const char* name) { return SceneObject::create(name); }

    // The greyscale shader is the product's.
    GameUtil::test::ProductContent content;
};

TEST_F(VisualHelpersTest, AScalingBarShowsItsShareOfTheScaleItWokeWith) {
    SceneObject& bar = object("Bar");
    // Has to come before addComponent: the scale found on waking is what the bar treats as 100
    // percent.
    bar.transform().setLocalScale({2, 4, 1});
    auto& scaling = bar.addComponent<ScalingBar>();
    scaling.setPrecentage(25);
    driver.step();
    // The bar scales on Y unless told otherwise: 25 percent of 4 is 1, and X stays at 2.
    EXPECT_EQ(bar.transform().localScale(), (Vector3{2, 1, 1}));

    scaling.scaleType = ScalingBar::ScaleOn::X;
    // 150 is held to 100, so X gets its full 2. Y keeps the 1 from the earlier setting, as
    // changing the axis does not restore the old one.
    scaling.setPrecentage(150);
    driver.step();
    EXPECT_EQ(scaling.precentage(), 100);
    EXPECT_EQ(bar.transform().localScale(), (Vector3{2, 1, 1}));
    EXPECT_EQ(ScalingBar::calculatePrecentage(3, 4), 75);
    EXPECT_EQ(ScalingBar::calculatePrecentage(1.0f, 8.0f), 12.5f);
}

// A throw every frame would log a call stack 60 times a second; the edited value is kept at the
// end instead, with one warning.
TEST_F(VisualHelpersTest, AScalingBarValueEditedPastTheEndsIsClampedWithOneWarning) {
    driver.loadScene("Bars");
    // Several frames run so that a warning repeated on each frame would push the counts below past
    // 1.
    driver.step(5);
    const auto& scene = driver.runtime().scenes().activeScene();
    struct Case {
        const char* bar;
        float kept;
        float scaleY;
    };
    for (const Case c : {Case{"Over", 100, 2}, Case{"Under", 0, 0}}) {
        SceneObject& bar = *scene.find(c.bar);
        EXPECT_EQ(bar.getComponent<ScalingBar>()->precentage(), c.kept) << c.bar;
        EXPECT_EQ(bar.transform().localScale().y, c.scaleY) << c.bar;
    }
    EXPECT_EQ(console.count("ScalingBar value 130.000000 is outside [0, 100], using 100"), 1u);
    EXPECT_EQ(console.count("ScalingBar value -20.000000 is outside [0, 100], using 0"), 1u);
}

TEST_F(VisualHelpersTest, ASecondPulseReplacesTheFirstAndEndingRestoresTheScale) {
    SceneObject& star = object("Star");
    auto& pulser = star.addComponent<Interface::ScalePulser>();
    driver.step();
    pulser.startPulsating({1, 1, 0}, 1);
    // Stops partway through the first pulse, so the second one begins on a scale that is not the
    // original.
    driver.runFor(0.25);
    pulser.startPulsating({1, 1, 0}, 1);
    driver.runFor(0.5);
    // One loop: at the peak of the new pulse the scale is 1 + 1. Two loops would fight below it.
    EXPECT_NEAR(star.transform().localScale().x, 2, 0.05);
    // Half a second after the peak the one-second pulse is complete and the scale is back near 1.
    driver.runFor(0.5);
    EXPECT_NEAR(star.transform().localScale().x, 1, 0.05);

    pulser.endPulsating();
    driver.runFor(1);
    EXPECT_FALSE(pulser.isPulsating());
    // Compared exactly, unlike the checks above: ending has to restore the stored scale, not just
    // come close to it.
    EXPECT_EQ(star.transform().localScale(), Vector3::one());
}

TEST_F(VisualHelpersTest, EndingAPulseAtOnceLeavesTheOriginalScale) {
    SceneObject& star = object("Star");
    star.transform().setLocalScale({2, 2, 1});
    auto& pulser = star.addComponent<Interface::ScalePulser>();
    driver.step();
    pulser.startPulsating();
    // No frame runs between start and end. The scale of 2 also tells a restored original apart
    // from a reset to one.
    pulser.endPulsating();
    driver.runFor(1);
    EXPECT_EQ(star.transform().localScale(), (Vector3{2, 2, 1}));
}

TEST_F(VisualHelpersTest, ABackgroundScrollsLeftAndWrapsEveryTile) {
    SceneObject& background = object("Background");
    background.transform().setPosition({1, 2, 0});
    auto& repeater = background.addComponent<BackgroundRepeater>();
    repeater.scrollSpeed = 2;
    repeater.tileSizeZ = 3;
    driver.runFor(1);
    // The expected place follows from the runtime clock, not from an assumed running time. At t =
    // 1 it is 1 - fmod(2, 3) = -1.
    const double t = driver.runtime().time().time;
    const double expected = 1 - std::fmod(t * 2, 3);
    EXPECT_NEAR(background.transform().position().x, expected, 1e-4);
    driver.runFor(1);
    // The offset stays in [0, 3), so x stays above -2 and at most at the starting 1. At t = 2 the
    // way is 4, which wraps to 1 and gives x = 0.
    EXPECT_GT(background.transform().position().x, 1 - 3);
    EXPECT_LE(background.transform().position().x, 1);
    EXPECT_EQ(background.transform().position().y, 2);
}

// A tile without width would divide by zero every frame; the background stays put instead.
TEST_F(VisualHelpersTest, ATileSizeThatIsNotPositiveIsRefused) {
    for (const float size : {0.0f, -2.0f}) {
        // Each size gets a cleared console and its own object, so the message is counted per case.
        console.clear();
        SceneObject& background = object("Background");
        auto& repeater = background.addComponent<BackgroundRepeater>();
        repeater.tileSizeZ = size;
        driver.runFor(0.5);
        // The repeater switches itself off on the bad size, which is why half a second of frames
        // yields a single message.
        EXPECT_FALSE(repeater.enabled());
        EXPECT_EQ(background.transform().position().x, 0);
        EXPECT_EQ(console.count("The tile size must be positive."), 1u);
    }
}

TEST_F(VisualHelpersTest, AFollowerCamKeepsItsOffsetOnTheFollowedAxesWithinItsBounds) {
    SceneObject& runner = object("Runner");
    SceneObject& camera = object("Camera");
    camera.transform().setPosition({0, 1, -10});
    auto& follower = camera.addComponent<FollowerCam>();
    follower.target = runner;
    follower.followOnX = true;
    follower.constrainedOnX = true;
    follower.minX = -5;
    follower.maxX = 5;
    // Runs once with both objects at x = 0, before the runner moves, so the offset to keep on X is
    // 0.
    driver.step();
    runner.transform().setPosition({3, 4, 0});
    driver.step();
    // X follows to 3 while Y stays at 1, although the runner rose to 4, because only X is
    // followed.
    EXPECT_EQ(camera.transform().position(), (Vector3{3, 1, -10}));
    runner.transform().setPosition({9, 4, 0});
    driver.step();
    // The runner's 9 lies beyond maxX, so the camera stops at 5.
    EXPECT_EQ(camera.transform().position(), (Vector3{5, 1, -10}));
}

TEST_F(VisualHelpersTest, ASmoothFollowerCamCatchesUpAndLooksAheadOfARunner) {
    SceneObject& runner = object("Runner");
    SceneObject& camera = object("Camera");
    camera.transform().setPosition({0, 0, -10});
    auto& follower = camera.addComponent<FollowerCam>();
    follower.target = runner;
    follower.followOnX = true;
    follower.useSmoothFollow = true;
    follower.smoothing = 0.3f;
    driver.step();
    // 120 frames of 0.2 units at 60 frames a second move the runner 24 units in two seconds, long
    // enough for the lag to settle.
    for (int frame = 0; frame < 120; ++frame) {
        runner.transform().translate({0.2f, 0, 0});
        driver.step();
    }
    // At 12 units a second a spring of 0.3 s trails by 3.6; the look-ahead takes 2 of that.
    const float lead = camera.transform().position().x - runner.transform().position().x;
    // The expected lead is 2 - 3.6 = -1.6, so the camera is still behind the runner.
    EXPECT_NEAR(lead, FollowerCam::kLookAheadDistance - 12 * 0.3f, 0.2);
    // The runner now stands still, so both the lag and the look-ahead have to fade until the
    // camera is level with it.
    driver.runFor(10);
    EXPECT_NEAR(camera.transform().position().x, runner.transform().position().x, 0.05);
    EXPECT_EQ(camera.transform().position().z, -10);
}

TEST_F(VisualHelpersTest, ASmoothFollowWithoutSmoothingTimeIsRefused) {
    SceneObject& runner = object("Runner");
    SceneObject& camera = object("Camera");
    auto& follower = camera.addComponent<FollowerCam>();
    follower.target = runner;
    follower.followOnX = true;
    follower.useSmoothFollow = true;
    follower.smoothing = 0;
    driver.step();
    runner.transform().setPosition({3, 0, 0});
    // Three frames show that the follower disables itself after one message and never moves the
    // camera.
    driver.step(3);
    EXPECT_FALSE(follower.enabled());
    EXPECT_EQ(camera.transform().position().x, 0);
    EXPECT_EQ(console.count("The smoothing time must be positive."), 1u);
}

TEST_F(VisualHelpersTest, LookingAtAPointTurnsTheUpAxisTowardItWithinTheRange) {
    SceneObject& arrow = object("Arrow");
    auto& look = arrow.addComponent<GameUtil::LookAtMouse>();
    driver.step();
    look.LookAtCoord({-1, 0, 0});
    // Turning the up axis from +Y to -X is a quarter turn counterclockwise, hence +90 about Z.
    EXPECT_NEAR(arrow.transform().eulerAngles().z, 0 + 90, 1e-3);
    look.clamp = true;
    look.minAngle = -45;
    look.maxAngle = 45;
    // The range is measured from the X axis, not from the resting up direction. Straight up is 90
    // degrees, which is held to 45, so the up axis ends halfway between X and Y.
    look.LookAtCoord({0, 5, 0});
    EXPECT_NEAR(arrow.transform().up().x, std::sqrt(0.5f), 1e-3);
    EXPECT_NEAR(arrow.transform().up().y, std::sqrt(0.5f), 1e-3);
}

TEST_F(VisualHelpersTest, ASleepingLookerIgnoresLooksUntilItWakes) {
    SceneObject& arrow = object("Arrow");
    auto& look = arrow.addComponent<GameUtil::LookAtMouse>();
    driver.step();
    look.Sleep(1);
    driver.step();
    EXPECT_TRUE(look.IsSleeping());
    look.LookAtCoord({1, 0, 0});
    // The up axis still points along Y: the look to the right was dropped, not stored for later.
    EXPECT_NEAR(arrow.transform().up().y, 1, 1e-5);
    // Runs just past the one second of sleep, so the looker wakes without a call to WakeUp().
    driver.runFor(1.1);
    EXPECT_FALSE(look.IsSleeping());
    look.Sleep(5);
    driver.step();
    // Cuts the five-second sleep short; the look that follows takes effect without another frame.
    look.WakeUp();
    look.LookAtCoord({1, 0, 0});
    EXPECT_NEAR(arrow.transform().up().x, 1, 1e-5);
}

TEST_F(VisualHelpersTest, AResetterPutsAMovedPieceBackWithItsColour) {
    SceneObject& piece = object("Piece");
    piece.transform().setPosition({1, 2, 0});
    auto& sprite = piece.addComponent<engine::SpriteRenderer>();
    sprite.setColor({1, 0, 0, 1});
    auto& resetter = piece.addComponent<GameUtil::ObjectResetter>();
    resetter.ResetColor = true;
    // Records the state as it is now, so it must come after the setup and before the changes that
    // DoReset() is to undo.
    resetter.GetOriginal();
    piece.transform().setPosition({5, 5, 0});
    piece.transform().setLocalScale({3, 3, 1});
    piece.transform().setEulerAngles({0, 0, 30});
    sprite.setColor({0, 1, 0, 1});
    resetter.DoReset();
    EXPECT_EQ(piece.transform().position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(piece.transform().localScale(), Vector3::one());
    EXPECT_NEAR(piece.transform().eulerAngles().z, 0, 1e-4);
    EXPECT_EQ(sprite.color(), (engine::Color{1, 0, 0, 1}));

    auto& bare = object("Bare").addComponent<GameUtil::ObjectResetter>();
    bare.ResetColor = true;
    // Asking for the colour without a SpriteRenderer fails already when the state is recorded,
    // before any reset.
    EXPECT_THROW(bare.GetOriginal(), engine::InvalidOperationError);
}

TEST_F(VisualHelpersTest, ATweenCleanerIsGoneAtTheEndOfTheFrameItsTweenCompletes) {
    SceneObject& flying = object("Flying");
    auto& cleaner = flying.addComponent<TweenCleaner>();
    bool heard = false;
    cleaner.Done.add([&](SceneObject& done) { heard = &done == &flying; });
    // This reference turns false once the object is destroyed, so it can be tested afterwards
    // where a plain reference could not be used.
    engine::Ref<SceneObject> alive = flying;
    engine::Tweens::moveX(flying.transform(), 3, 0.5f).onComplete([&] { cleaner.dispatchEvent(); });
    // 0.4 seconds is short of the tween's 0.5, so the object must still exist.
    driver.runFor(0.4);
    EXPECT_TRUE(alive);
    EXPECT_TRUE(driver.runUntil([&] { return heard; }, 60));
    // No further frame runs after the listener was heard, so the object has to be gone by the end
    // of that same frame.
    EXPECT_FALSE(alive);
}

TEST_F(VisualHelpersTest, GreyscaleSetsTheEffectOfItsSpritesOwnMaterial) {
    SceneObject& picture = object("Picture");
    auto& sprite = picture.addComponent<engine::SpriteRenderer>();
    auto& grey = picture.addComponent<VESKGrayscale>();
    driver.step();
    ASSERT_NE(sprite.sharedMaterial(), nullptr);
    EXPECT_EQ(sprite.material().getFloat(VESKGrayscale::kAmountParameter), 1);
    grey.SetColored();
    driver.step();
    EXPECT_EQ(sprite.material().getFloat(VESKGrayscale::kAmountParameter), 0);
    // SetColored() turns the effect off in the material but keeps the chosen intensity.
    EXPECT_EQ(grey.Intensity(), 1);
    // 3 is held to 1. The value reaches the material without a step and switches the effect on
    // again.
    grey.setIntensity(3);
    EXPECT_EQ(sprite.material().getFloat(VESKGrayscale::kAmountParameter), 1);

    object("Lonely").addComponent<VESKGrayscale>();
    driver.step();
    EXPECT_TRUE(
        console.contains("VeskGrayScale atached to gameObject with no SpriteRenderer component!"));
}

TEST(Geom, AnglesAndMidpoints) {
    struct Case {
        float angle;
        float normal;
    };
    // 370 loses a full turn and -90 gains one. For the tiny negative angle, adding 360 in float
    // rounds to exactly 360, which still has to come out as 0.
    for (const Case c : {Case{370, 10}, Case{-90, 270}, Case{360, 0}, Case{-1e-9f, 0}}) {
        EXPECT_NEAR(Geom::normalRotation(c.angle), c.normal, 1e-4) << c.angle;
    }
    EXPECT_EQ(Geom::getMidPont({0, 0, 0}, {2, 4, 6}), (Vector3{1, 2, 3}));
}

TEST_F(VisualHelpersTest, LaunchingNeedsARigidBody) {
    SceneObject& stone = object("Stone");
    EXPECT_THROW(Geom::launchObj(stone, {}, {1, 0, 0}, 10), engine::InvalidOperationError);
}

}  // namespace
}  // namespace VeskUtils::Visual::test
