/*
 * Checks the full-screen fade overlay: its look when created, the timing and order of its state
 * events, and how it refuses or ends fades. Each test makes a screen, starts fades on it and lets
 * the driver run for a set time, while a listener stores every state change with its time since
 * ask() was last called. The expected times are sums of the durations passed to the fade calls,
 * with a small allowance for frames.
 */
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "src/navigation/FadeScreen.h"
#include "tests/support/app/AppFixture.h"

namespace VeskUtils::Visual::FadeScreen::test {
namespace {

using Interface::test::AppTest;

struct Seen {
    FadeState state;
    double at;  // seconds after the fade was asked for
};

class FadeScreenTest : public AppTest {
protected:
    FadeScreenTest() {
        writeSceneWith("Game");
        driver().loadScene("Game");
    }
    // Makes a screen whose events land in seen_. The times are relative to askedAt_, so a test
    // that checks them must call ask() just before it starts the fade.
    FadeScreen& create(FadeState initial) {
        FadeScreen& screen = FadeScreen::CreateFadeScreen(initial, "Overlay");
        screen.FadeEvent.add([this](FadeScreen&, FadeState state) {
            seen_.push_back({state, engine::Time::time() - askedAt_});
        });
        return screen;
    }
    void ask() { askedAt_ = engine::Time::time(); }
    float alpha(const FadeScreen& screen) const { return screen.renderer().color().a; }

    std::vector<Seen> seen_;
    double askedAt_ = 0;
};

TEST_F(FadeScreenTest, CreatedInactiveOnItsLayerCoveringMoreThanTheScreen) {
    struct Case {
        FadeState initial;
        engine::Color color;
    };
    // An invisible screen starts fully transparent and a visible one black, yet both start with an
    // inactive object.
    for (const Case c : {Case{FadeState::INVISIBLE, engine::Color::clear()},
                         Case{FadeState::VISIBLE, engine::Color::black()}}) {
        FadeScreen& screen = FadeScreen::CreateFadeScreen(c.initial, "Overlay");
        EXPECT_EQ(screen.sceneObject().name(), "FadeScreen");
        EXPECT_FALSE(screen.sceneObject().activeSelf());
        EXPECT_EQ(screen.CurrentState(), c.initial);
        EXPECT_EQ(screen.renderer().color(), c.color);
        EXPECT_EQ(screen.renderer().sortingLayerName(), "Overlay");
        const engine::Rect bounds = screen.renderer().bounds();
        EXPECT_NEAR(bounds.width, 35.52f, 1e-3f);
        EXPECT_NEAR(bounds.height, 20.0f, 1e-3f);
        // Removed at once, so that only one screen exists when the next case is checked.
        screen.sceneObject().destroyImmediate();
    }
}

TEST_F(FadeScreenTest, FadeInOutDarkensStaysDarkAndLightens) {
    FadeScreen& screen = create(FadeState::INVISIBLE);
    ask();
    screen.FadeInOut(0.7f, 0.5f);
    // Half of the 0.7 s fade, where an even change of alpha has reached 0.5.
    driver().runFor(0.35);
    EXPECT_NEAR(alpha(screen), 0.5f, 0.03f);
    // The whole sequence takes 0.7 + 0.5 + 0.7 = 1.9 s; with the 0.35 s already run, this goes
    // well past its end.
    driver().runFor(2);
    const std::vector<FadeState> states = {FadeState::IN_TRANSITION, FadeState::VISIBLE,
                                           FadeState::IN_TRANSITION, FadeState::INVISIBLE};
    ASSERT_EQ(seen_.size(), states.size());
    // The darkening starts at 0 and ends at 0.7, the dark hold of 0.5 s lasts until 1.2, and the
    // lightening takes another 0.7 s, until 1.9.
    const double expectedAt[] = {0, 0.7, 1.2, 1.9};
    const double frame = driver().frameTime();
    for (std::size_t i = 0; i < states.size(); ++i) {
        EXPECT_EQ(seen_[i].state, states[i]) << i;
        // States change only when a frame is run, so an event can come up to about a frame after
        // its exact time.
        EXPECT_NEAR(seen_[i].at, expectedAt[i], 1.5 * frame) << i;
    }
    EXPECT_EQ(screen.CurrentState(), FadeState::INVISIBLE);
    EXPECT_FALSE(screen.sceneObject().activeSelf());
    EXPECT_EQ(alpha(screen), 0);
}

TEST_F(FadeScreenTest, FadeInAndFadeOutEndInTheirStates) {
    FadeScreen& screen = create(FadeState::INVISIBLE);
    ask();
    screen.FadeIn(0.5f);
    EXPECT_TRUE(screen.sceneObject().activeSelf());
    EXPECT_EQ(screen.CurrentState(), FadeState::IN_TRANSITION);
    driver().runFor(0.6);
    EXPECT_EQ(screen.CurrentState(), FadeState::VISIBLE);
    EXPECT_EQ(alpha(screen), 1);
    // Restarts the clock, so the last two events are measured from the FadeOut call and not from
    // the FadeIn.
    ask();
    screen.FadeOut(0.5f);
    driver().runFor(0.6);
    EXPECT_EQ(screen.CurrentState(), FadeState::INVISIBLE);
    EXPECT_FALSE(screen.sceneObject().activeSelf());
    ASSERT_EQ(seen_.size(), 4u);
    // Each fade gives two events, its start and its end, so the ends are at indexes 1 and 3.
    EXPECT_NEAR(seen_[1].at, 0.5, 1.5 * driver().frameTime());
    EXPECT_NEAR(seen_[3].at, 0.5, 1.5 * driver().frameTime());
}

TEST_F(FadeScreenTest, AFadeDuringAnotherIsIgnoredWithAWarning) {
    FadeScreen& screen = create(FadeState::VISIBLE);
    screen.FadeOut(1);
    driver().runFor(0.5);
    // Comes halfway through the 1 s fade out. It is dropped, not queued, so the first fade still
    // ends on time.
    screen.FadeIn(1);
    EXPECT_EQ(console_.count("Cannot start new fade operation because one is already in progress!"),
              1u);
    driver().runFor(0.6);
    EXPECT_EQ(screen.CurrentState(), FadeState::INVISIBLE);
    // Start and end of the fade out only; the refused fade raises no event.
    EXPECT_EQ(seen_.size(), 2u);
}

// KillFade first finishes the running fade, event included, and then puts the screen into the
// state asked for. The flag decides only whether that second change is also reported: without it
// there are two events, with it three, even though the third repeats VISIBLE.
TEST_F(FadeScreenTest, KillFadeCompletesTheRunningFadeAndEndsEveryLaterOne) {
    struct Case {
        FadeState after;
        bool trigger;
        engine::Color color;
    };
    for (const Case c : {Case{FadeState::INVISIBLE, false, engine::Color::clear()},
                         Case{FadeState::VISIBLE, true, engine::Color::black()}}) {
        // Both cases run in one fixture, so what the first recorded must go before the second is
        // counted.
        seen_.clear();
        console_.clear();
        FadeScreen& screen = create(FadeState::INVISIBLE);
        screen.FadeIn(1);
        driver().runFor(0.5);
        screen.KillFade(c.after, c.trigger);
        // The running fade completed first, with its event.
        std::vector<FadeState> expected = {FadeState::IN_TRANSITION, FadeState::VISIBLE};
        if (c.trigger) {
            expected.push_back(c.after);
        }
        ASSERT_EQ(seen_.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(seen_[i].state, expected[i]) << i;
        }
        EXPECT_EQ(screen.CurrentState(), c.after);
        EXPECT_EQ(screen.renderer().color(), c.color);
        EXPECT_TRUE(screen.Killed());

        // Each of the three calls must warn once and change nothing, neither the colour nor the
        // recorded events.
        screen.FadeIn(0.2f);
        screen.FadeOut(0.2f);
        screen.FadeInOut(0.2f, 0.1f);
        driver().runFor(1);
        EXPECT_EQ(console_.count("Fade screen instance cannot be re-used after kill! Method call "
                                 "will be ignored!"),
                  3u);
        EXPECT_EQ(seen_.size(), expected.size());
        EXPECT_EQ(screen.renderer().color(), c.color);
        screen.sceneObject().destroyImmediate();
    }
}

TEST_F(FadeScreenTest, KillingIntoATransitionFails) {
    FadeScreen& screen = create(FadeState::INVISIBLE);
    // The argument is refused before the screen is marked as killed, so a failed call does not use
    // the screen up.
    EXPECT_THROW(screen.KillFade(FadeState::IN_TRANSITION, true), engine::ArgumentError);
    EXPECT_FALSE(screen.Killed());
}

TEST_F(FadeScreenTest, AKillDuringFadeInOutStopsTheLighteningHalf) {
    FadeScreen& screen = create(FadeState::INVISIBLE);
    screen.FadeInOut(0.4f, 0.4f);
    // The screen is dark from 0.4 s to 0.8 s, so 0.6 s falls in the hold, before the lightening
    // starts.
    driver().runFor(0.6);
    screen.KillFade(FadeState::VISIBLE, false);
    driver().runFor(1);
    EXPECT_EQ(screen.CurrentState(), FadeState::VISIBLE);
    EXPECT_EQ(alpha(screen), 1);
    // No warning means that the second half was cancelled; had it still started at 0.8 s, it would
    // have been refused with this message.
    EXPECT_FALSE(console_.contains("cannot be re-used"));
}

}  // namespace
}  // namespace VeskUtils::Visual::FadeScreen::test
