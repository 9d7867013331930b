/*
 * Checks tweens by stepping a headless driver in fixed frames and comparing positions and colours
 * with values worked out by hand. The fixture owns a driver and one object, and runTo turns a time
 * since the start of the test into the frames still to run. Table tests and shakes build a driver
 * of their own, so their times start at zero. Further tests cover loops, reversed tweens, delays,
 * killing, destroyed targets, time scale, callbacks and refused arguments.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Colored.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/ConsoleCapture.h"

namespace engine {
namespace {

constexpr double kFrame = 0.1;
constexpr float kTolerance = 1e-4f;

// Something coloured that is not drawn.
class Swatch final : public Component, public Colored {
public:
    Color color() const override { return color_; }
    void setColor(Color color) override { color_ = color; }

private:
    Color color_ = Color::white();
};

class TweenTest : public ::testing::Test {
protected:
    // Declared before the object, because the driver must exist when SceneObject::create runs.
    HeadlessDriver driver{kFrame};
    SceneObject& object = SceneObject::create("Tweened");
    Transform& transform = object.transform();

    float x() const { return transform.position().x; }
    // Steps whole frames until `seconds` of game time have passed since the tween was made.
    void runTo(double seconds) {
        // Counts from the start of the test, so runTo(0.5) after runTo(0.3) steps two frames.
        // Rounding matters: 0.3 / 0.1 comes out just below 3 in floating point, and truncating it
        // would lose a frame.
        const int frames = static_cast<int>(std::lround(seconds / kFrame)) - frame_;
        driver.step(frames);
        frame_ += frames;
    }

private:
    int frame_ = 0;
};

struct EaseCase {
    Ease ease;
    std::vector<float> at;  // x at 0, 0.2, 0.5, 0.8, 1 s of a 0 -> 10 move over 1 s
};

TEST_F(TweenTest, EachEaseGivesItsValuesAtChosenTimes) {
    // Each value is ten times the eased share of the time. OutQuad at 0.2 gives 1 - 0.8 * 0.8 =
    // 0.36, so 3.6; OutExpo at 0.2 gives 1 - 2^-2 = 0.75, so 7.5. The exponential curves alone
    // would miss their ends by about 0.01, more than the tolerance, so exactly 0 and 10 are
    // required there.
    const std::vector<EaseCase> cases{
        {Ease::Linear, {0, 2, 5, 8, 10}},
        {Ease::InQuad, {0, 0.4f, 2.5f, 6.4f, 10}},
        {Ease::OutQuad, {0, 3.6f, 7.5f, 9.6f, 10}},
        {Ease::InOutQuad, {0, 0.8f, 5, 9.2f, 10}},
        {Ease::OutExpo, {0, 7.5f, 9.6875f, 9.9609375f, 10}},
        {Ease::InExpo, {0, 0.0390625f, 0.3125f, 2.5f, 10}},
        {Ease::InOutCubic, {0, 0.32f, 5, 9.68f, 10}},
    };
    const std::vector<double> times{0, 0.2, 0.5, 0.8, 1.0};
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(enumName(c.ease));
        HeadlessDriver run(kFrame);
        Transform& t = SceneObject::create("Eased").transform();
        Tweens::moveX(t, 10, 1).setEase(c.ease);
        int frames = 0;
        for (std::size_t i = 0; i < times.size(); ++i) {
            // Times are turned into frame numbers and only the difference is stepped; the first
            // entry, time 0, steps no frame and checks the start value.
            const int target = static_cast<int>(std::lround(times[i] / kFrame));
            run.step(target - frames);
            frames = target;
            EXPECT_NEAR(t.position().x, c.at[i], kTolerance) << "at " << times[i] << " s";
        }
    }
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuadratic) {
    Tweens::moveX(transform, 10, 1);
    runTo(0.5);
    // Half the time with OutQuad gives 1 - 0.5 * 0.5 = 0.75 of the way.
    EXPECT_NEAR(x(), 7.5f, kTolerance);
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    std::vector<std::pair<double, float>> at;  // x of a linear 0 -> 10 move over 1 s per loop
    double completesAt;
};

TEST_F(TweenTest, LoopsRestartGoBackAndForthOrAddUp) {
    // On a loop boundary the value is that of the loop that ends: restart shows 10 at 1.0, not 0.
    // Yoyo at 1.3 is 0.3 into the way back, so 7, and an even number of loops ends at the start.
    // Incremental adds 10 per finished loop, so 2.5 gives 25. Entries later than the completion
    // check that the final value stays.
    const std::vector<LoopCase> cases{
        {"restart",
         2,
         LoopType::Restart,
         {{0.5, 5}, {1.0, 10}, {1.3, 3}, {2.0, 10}, {2.5, 10}},
         2.0},
        {"yoyo",
         3,
         LoopType::Yoyo,
         {{0.5, 5}, {1.0, 10}, {1.3, 7}, {2.0, 0}, {2.4, 4}, {3.0, 10}},
         3.0},
        {"yoyo even", 2, LoopType::Yoyo, {{1.5, 5}, {2.0, 0}, {3.0, 0}}, 2.0},
        {"incremental",
         3,
         LoopType::Incremental,
         {{0.5, 5}, {1.5, 15}, {2.5, 25}, {3.0, 30}, {4.0, 30}},
         3.0},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessDriver run(kFrame);
        Transform& t = SceneObject::create("Looped").transform();
        // Stays negative if the callback never runs, which then fails the comparison at the end.
        double completedAt = -1;
        Tweens::moveX(t, 10, 1).setEase(Ease::Linear).setLoops(c.loops, c.type).onComplete([&] {
            completedAt = Time::time();
        });
        int frames = 0;
        for (const auto& [time, expected] : c.at) {
            const int target = static_cast<int>(std::lround(time / kFrame));
            run.step(target - frames);
            frames = target;
            EXPECT_NEAR(t.position().x, expected, kTolerance) << "at " << time << " s";
        }
        // The callback notes the game time itself, so completing a frame early or late is caught
        // even where the position looks right.
        EXPECT_NEAR(completedAt, c.completesAt, 1e-6);
    }
}

TEST_F(TweenTest, ATweenLoopingForEverNeverCompletes) {
    bool completed = false;
    Ref<Tween> tween = &Tweens::moveX(transform, 10, 1)
                            .setEase(Ease::Linear)
                            .setLoops(-1, LoopType::Yoyo)
                            .onComplete([&] { completed = true; });
    runTo(20.5);
    EXPECT_FALSE(completed);
    ASSERT_TRUE(tween);
    // After 20.5 seconds twenty loops are done. The twenty-first runs forwards again, so half of
    // it puts x at 5.
    EXPECT_EQ(tween->completedLoops(), 20);
    EXPECT_NEAR(x(), 5, kTolerance);
}

TEST_F(TweenTest, RotationLoopsAddUpWholeTurns) {
    Tweens::localRotate(transform, 360, 1)
        .setRelative()
        .setEase(Ease::Linear)
        .setLoops(-1, LoopType::Incremental);
    runTo(2.5);
    // Each loop adds a full 360, so 2.5 loops make 900. The angle is expected as it adds up, not
    // folded back into one turn.
    EXPECT_NEAR(transform.localEulerAngles().z, 900, 1e-3);
    const Vector3 up = transform.up();  // two and a half turns: upside down
    EXPECT_NEAR(up.x, 0, 1e-4);
    EXPECT_NEAR(up.y, -1, 1e-4);
}

TEST_F(TweenTest, AFromTweenJumpsToTheGivenValueAndReturnsToTheCurrentOne) {
    transform.setPosition({1, 2, 0});
    Tweens::moveX(transform, 5, 1).setEase(Ease::Linear).from();
    // The jump happens inside from(), before any frame has run. The tween then goes from 5 back to
    // 1, which makes 3 at half time.
    EXPECT_EQ(x(), 5);
    runTo(0.5);
    EXPECT_NEAR(x(), 3, kTolerance);
    runTo(1.0);
    EXPECT_NEAR(x(), 1, kTolerance);
    EXPECT_EQ(transform.position().y, 2);
}

TEST_F(TweenTest, AFadeFromTransparentShowsATargetGradually) {
    Swatch& swatch = object.addComponent<Swatch>();
    swatch.setColor({1, 0, 0, 1});
    Tweens::fade(swatch, 0, 1).setEase(Ease::Linear).from();
    // Only alpha is set to the given value; red stays as it was. Alpha then climbs back to the 1
    // it had, reaching 0.4 after 0.4 seconds.
    EXPECT_EQ(swatch.color(), (Color{1, 0, 0, 0}));
    runTo(0.4);
    EXPECT_NEAR(swatch.color().a, 0.4f, kTolerance);
    EXPECT_EQ(swatch.color().r, 1);
}

TEST_F(TweenTest, AColourTweenBlendsEveryChannel) {
    Swatch& swatch = object.addComponent<Swatch>();
    swatch.setColor({1, 1, 1, 0});
    Tweens::color(swatch, {0, 0.5f, 1, 1}, 2).setEase(Ease::Linear);
    // A quarter of the two seconds: red goes from 1 to 0.75, green covers a quarter of the way to
    // 0.5 and reaches 0.875, blue does not change and alpha rises to 0.25.
    runTo(0.5);
    const Color c = swatch.color();
    EXPECT_NEAR(c.r, 0.75f, kTolerance);
    EXPECT_NEAR(c.g, 0.875f, kTolerance);
    EXPECT_NEAR(c.b, 1, kTolerance);
    EXPECT_NEAR(c.a, 0.25f, kTolerance);
}

TEST_F(TweenTest, MovesOfOneAxisLeaveTheOthersAndLocalMovesFollowTheParent) {
    SceneObject& child = object.createChild("Child");
    object.transform().setPosition({10, 0, 0});
    child.transform().setLocalPosition({1, 1, 0});
    Tweens::localMoveY(child.transform(), 3, 1).setEase(Ease::Linear);
    Tweens::scale(object.transform(), 2, 1).setEase(Ease::Linear);
    runTo(1);
    EXPECT_EQ(child.transform().localPosition(), (Vector3{1, 3, 0}));
    // The parent sits at x 10 with scale 2 and the child at local (1, 3), so the world position is
    // 10 + 2 * 1 = 12 and 2 * 3 = 6.
    EXPECT_NEAR(child.transform().position().x, 12, kTolerance);
    EXPECT_NEAR(child.transform().position().y, 6, kTolerance);
}

TEST_F(TweenTest, KillingWithoutCompletingLeavesTheValueAndSkipsTheCallback) {
    int completions = 0;
    Ref<Tween> tween =
        &Tweens::moveX(transform, 10, 1).setEase(Ease::Linear).onComplete([&] { ++completions; });
    runTo(0.3);
    tween->kill();
    // A killed tween is inactive at once, while the reference can still be used. After later
    // frames the reference is empty, as checked at the end.
    EXPECT_FALSE(tween->isActive());
    runTo(2);
    EXPECT_NEAR(x(), 3, kTolerance);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, KillingWithCompletionSetsTheFinalValueAndCallsBack) {
    struct Case {
        int loops;
        LoopType type;
        float finalX;
    };
    // Completion gives the value at the end of all loops: two yoyo loops return to 0 and three
    // incremental ones reach 30. The endless tween has no last loop; killed during its first, it
    // takes that loop's end, 10.
    for (const Case& c :
         {Case{1, LoopType::Restart, 10}, Case{2, LoopType::Yoyo, 0},
          Case{3, LoopType::Incremental, 30}, Case{-1, LoopType::Incremental, 10}}) {
        SCOPED_TRACE(c.loops);
        // The same object serves every case, so it has to go back to the start first.
        transform.setPosition({});
        int completions = 0;
        Ref<Tween> tween = &Tweens::moveX(transform, 10, 1)
                                .setEase(Ease::Linear)
                                .setLoops(c.loops, c.type)
                                .onComplete([&] { ++completions; });
        driver.step(3);
        // The tween was made on the Transform but is found through its scene object. The result is
        // the number of tweens killed.
        EXPECT_EQ(Tweens::kill(object, true), 1);
        EXPECT_NEAR(x(), c.finalX, kTolerance);
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(tween->isComplete());
        // One more frame must neither call back a second time nor move the object.
        driver.step();
        EXPECT_EQ(completions, 1);
        EXPECT_NEAR(x(), c.finalX, kTolerance);
    }
}

TEST_F(TweenTest, KillingByTargetLeavesOtherTargetsRunning) {
    SceneObject& other = SceneObject::create("Other");
    Swatch& swatch = object.addComponent<Swatch>();
    Tweens::moveX(transform, 10, 1);
    Tweens::moveY(transform, 10, 1);
    Tweens::fade(swatch, 0, 1);
    Tweens::moveX(other.transform(), 10, 1);
    // The two moves belong to the object. The fade targets the swatch component, which counts as a
    // target of its own although it sits on the same object.
    EXPECT_EQ(Tweens::kill(object), 2);
    EXPECT_FALSE(Tweens::isTweening(object));
    EXPECT_TRUE(Tweens::isTweening(swatch));
    EXPECT_TRUE(Tweens::isTweening(other));
}

TEST_F(TweenTest, ATweenDiesWithItsTarget) {
    int completions = 0;
    Swatch& swatch = SceneObject::create("Coloured").addComponent<Swatch>();
    Ref<Tween> move = &Tweens::moveX(transform, 10, 1).onComplete([&] { ++completions; });
    Ref<Tween> fade = &Tweens::fade(swatch, 0, 1).onComplete([&] { ++completions; });
    runTo(0.2);
    // One target goes through destroy and the other through destroyImmediate; in both cases the
    // tween has to end without calling back.
    object.destroy();
    swatch.sceneObject().destroyImmediate();
    runTo(0.3);
    EXPECT_FALSE(move);
    EXPECT_FALSE(fade);
    runTo(2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Runtime::current().system<TweenManager>().runningCount(), 0u);
}

TEST_F(TweenTest, ADelayHoldsTheStartAndTheStartValueIsTakenWhenItEnds) {
    Tweens::moveX(transform, 10, 1).setEase(Ease::Linear).setDelay(0.5f);
    runTo(0.3);
    // Moved during the delay, so a start value taken when the tween was made would be 0 instead of
    // 4. From 4 to 10, half a second after the delay ends, x is 7.
    transform.setPosition({4, 0, 0});
    runTo(0.5);
    EXPECT_NEAR(x(), 4, kTolerance);
    runTo(1.0);
    EXPECT_NEAR(x(), 7, kTolerance);
}

TEST_F(TweenTest, ATweenIgnoringTheTimeScaleRunsWhileTheGameIsPaused) {
    SceneObject& other = SceneObject::create("Other");
    Tweens::moveX(transform, 10, 1).setEase(Ease::Linear).setIgnoreTimeScale();
    Tweens::moveX(other.transform(), 10, 1).setEase(Ease::Linear);
    // With the scale at zero scaled time stands still, but frames still advance unscaled time by
    // 0.1 each, which brings the first tween half way.
    Time::setTimeScale(0);
    runTo(0.5);
    EXPECT_NEAR(x(), 5, kTolerance);
    EXPECT_EQ(other.transform().position().x, 0);
}

TEST_F(TweenTest, ACallbackMayStartAndKillTweensAndItsErrorsAreLogged) {
    vesk::test::ConsoleCapture console;
    Tweens::moveX(transform, 10, 1).setEase(Ease::Linear).onComplete([&] {
        Tweens::moveY(transform, 5, 1).setEase(Ease::Linear);
        // Thrown after the new tween was started: the error must land in the console while that
        // tween keeps running. It starts at 1.0, so y is half way to 5 at 1.5.
        throw std::runtime_error("listener failed");
    });
    runTo(1.5);
    EXPECT_NEAR(x(), 10, kTolerance);
    EXPECT_NEAR(transform.position().y, 2.5f, kTolerance);
    EXPECT_TRUE(console.contains("listener failed"));
}

TEST_F(TweenTest, BadDurationsAndLoopCountsFail) {
    EXPECT_THROW(Tweens::moveX(transform, 1, -1), ArgumentOutOfRangeError);
    EXPECT_THROW(Tweens::moveX(transform, 1, 1).setLoops(0), ArgumentOutOfRangeError);
    // A shake cannot be reversed, so from() refuses it.
    EXPECT_THROW(Tweens::shakePosition(transform, 1).from(), NotSupportedError);
}

TEST_F(TweenTest, AZeroDurationTweenEndsInItsFirstFrame) {
    bool completed = false;
    Tweens::moveX(transform, 3, 0).onComplete([&] { completed = true; });
    // A single frame is enough, and the callback runs in that same frame.
    driver.step();
    EXPECT_EQ(x(), 3);
    EXPECT_TRUE(completed);
}

// What recordShake measures during one shake. Peaks are distances from the resting place, and
// wholeUnits stays true only if x and y were whole numbers in each frame.
struct ShakeRecord {
    float firstFifthPeak = 0;
    float lastFifthPeak = 0;
    float overallPeak = 0;
    bool wholeUnits = true;
    Vector3 end;
};

ShakeRecord recordShake(const ShakeTween::Settings& settings) {
    HeadlessDriver run(0.01);
    Transform& t = SceneObject::create("Shaken").transform();
    // Not the origin, so returning to the start differs from being reset to zero. The coordinates
    // are whole, so a position is whole exactly when the offset is.
    t.setLocalPosition({3, 4, 0});
    Tweens::shakePosition(t, 1, settings);
    ShakeRecord r;
    // A hundred frames of 0.01 cover the one-second shake. Frames 1 to 20 are its first fifth and
    // 81 to 100 its last.
    for (int frame = 1; frame <= 100; ++frame) {
        run.step();
        const Vector3 p = t.localPosition();
        const float offset = Vector3::distance(p, {3, 4, 0});
        r.overallPeak = std::max(r.overallPeak, offset);
        if (frame <= 20) {
            r.firstFifthPeak = std::max(r.firstFifthPeak, offset);
        } else if (frame > 80) {
            r.lastFifthPeak = std::max(r.lastFifthPeak, offset);
        }
        r.wholeUnits = r.wholeUnits && p.x == std::round(p.x) && p.y == std::round(p.y);
    }
    r.end = t.localPosition();
    return r;
}

TEST(ShakeTween, StaysWithinItsStrengthAndEndsWhereItStarted) {
    // The settings are strength per axis, vibrato, randomness, snapping and fading out. The limit
    // applies to the length of the offset: 0.5 on both axes at once would measure about 0.71 and
    // fail.
    const ShakeRecord r = recordShake({{0.5f, 0.5f, 0}, 10, 90, false, true});
    EXPECT_EQ(r.end, (Vector3{3, 4, 0}));
    EXPECT_LE(r.overallPeak, 0.5f + 1e-5f);
    EXPECT_GT(r.firstFifthPeak, 0.3f);
}

TEST(ShakeTween, FadingOutWeakensTheLastShakes) {
    const ShakeRecord fading = recordShake({{1, 1, 0}, 10, 90, false, true});
    const ShakeRecord steady = recordShake({{1, 1, 0}, 10, 90, false, false});
    EXPECT_LT(fading.lastFifthPeak, 0.35f);
    EXPECT_GT(steady.lastFifthPeak, 0.6f);
}

TEST(ShakeTween, SnappingKeepsWholeUnits) {
    const ShakeRecord r = recordShake({{2, 2, 0}, 10, 90, true, false});
    EXPECT_TRUE(r.wholeUnits);
    // Standing still would also keep whole units, so the shake has to reach at least one unit.
    EXPECT_GT(r.overallPeak, 0.9f);
    EXPECT_EQ(r.end, (Vector3{3, 4, 0}));
}

TEST(ShakeTween, RunsTheSameWayInEveryRun) {
    // Each call builds a new driver and object, so the two lists match exactly only if the random
    // directions repeat from run to run.
    const auto path = [] {
        HeadlessDriver run(0.05);
        Transform& t = SceneObject::create("Shaken").transform();
        Tweens::shakePosition(t, 1);
        std::vector<Vector3> positions;
        for (int frame = 0; frame < 20; ++frame) {
            run.step();
            positions.push_back(t.localPosition());
        }
        return positions;
    };
    EXPECT_EQ(path(), path());
}

TEST(ShakeTween, VibratoSetsHowOftenItShakes) {
    // With no randomness each shake goes straight back, so the x offset changes sign per shake.
    for (int vibrato : {4, 12}) {
        // Steps of a millisecond are fine enough that no swing is skipped between two samples.
        HeadlessDriver run(0.001);
        Transform& t = SceneObject::create("Shaken").transform();
        Tweens::shakePosition(t, 1, {{1, 0, 0}, vibrato, 0, false, false});
        int signChanges = 0;
        float previous = 0;
        for (int frame = 0; frame < 1000; ++frame) {
            run.step();
            const float x = t.localPosition().x;
            if (x * previous < 0) {
                ++signChanges;
            }
            // Zero is not remembered, so a swing that passes through exactly 0 still counts as one
            // change of sign.
            if (x != 0) {
                previous = x;
            }
        }
        // Shakes on alternating sides change sign between neighbours, so 4 of them give 3 changes
        // and 12 give 11.
        EXPECT_EQ(signChanges, vibrato - 1) << vibrato;
    }
}

}  // namespace
}  // namespace engine
