/*
 * Exercises the small scene helpers one by one: movement by keys and on-screen arrows, delayed
 * animation, drifting clouds, sorting layers, floating text, tween events and font size. Each test
 * makes its objects in code, sets the helper's fields, and lets the driver step so that the helper
 * can act. Where a helper reads its fields on waking, the object is kept inactive until they are
 * set. The last test checks that actions can be found by their names, as scene files call them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "src/gametoolkit/ActualFontSize.h"
#include "src/gametoolkit/AnimRandomStart.h"
#include "src/gametoolkit/ArrowKeyMover.h"
#include "src/gametoolkit/CloudController.h"
#include "src/gametoolkit/FloatingText.h"
#include "src/gametoolkit/LineRendererLayer.h"
#include "src/gametoolkit/RendererLayer.h"
#include "src/gametoolkit/TweenCallbackHelper.h"
#include "src/input/MouseEventSystem.h"
#include "tests/src/gametoolkit/ToolkitSampleFixture.h"

namespace VeskUtils::Visual::test {
namespace {

using engine::SceneObject;
using GameUtil::test::ToolkitSampleTest;

class MoreHelpersTest : public ToolkitSampleTest {
protected:
    SceneObject& made(const char* name) { return SceneObject::create(name); }

    // Allows all four directions in a box from -2 to 2 and from -1 to 1. A speed of 6 at 60 frames
    // a second makes the step 0.1 in either direction.
    Characters::ArrowKeyMover& mover(SceneObject& object) {
        auto& m = object.addComponent<Characters::ArrowKeyMover>();
        m.canMoveLeft = m.canMoveRight = m.canMoveUp = m.canMoveDown = true;
        m.horizontalSpeed = 6;
        m.verticalSpeed = 6;
        m.minX = -2;
        m.maxX = 2;
        m.minY = -1;
        m.maxY = 1;
        return m;
    }
};

// A step of 0.1 at 60 frames a second: refused when it would cross the side, not shortened.
TEST_F(MoreHelpersTest, AnArrowKeyMoverRefusesAStepThatWouldLeaveItsBox) {
    struct Case {
        float startX;
        float expectedX;
    };
    // From 2 and from 1.999 the next step would end past 2, at 2.1 and 2.099, so the piece stays
    // exactly where it was and is not moved up to the side. From 1, five steps of 0.1 lead to 1.5.
    for (const Case c : {Case{2, 2}, Case{2 - 0.001f, 2 - 0.001f}, Case{1, 1 + 0.5f}}) {
        SceneObject& piece = made("Piece");
        piece.transform().setPosition({c.startX, 0, 0});
        mover(piece);
        driver.input().next().keyDown(engine::KeyCode::RightArrow);
        driver.step(5);
        // The key is released and a frame played, so that it is not still held when the next case
        // begins.
        driver.input().next().keyUp(engine::KeyCode::RightArrow);
        driver.step();
        EXPECT_NEAR(piece.transform().position().x, c.expectedX, 1e-4) << c.startX;
        // Removed at once, so that the next case has only its own piece answering the key.
        piece.destroyImmediate();
    }
}

TEST_F(MoreHelpersTest, AnArrowKeyMoverFollowsItsHeldOnScreenArrows) {
    SceneObject& piece = made("Piece");
    auto& m = mover(piece);
    SceneObject& up = made("Up");
    up.addComponent<engine::BoxCollider2D>().setSize({1, 1});
    // Starts hidden, to show that the mover switches on the arrow of a direction it allows.
    up.setActive(false);
    m.upArrow = up.getComponent<engine::BoxCollider2D>();
    driver.step();
    EXPECT_TRUE(up.activeSelf());
    // The test gave the arrow only a collider; the event system is there after the first step.
    auto& events = *up.getComponent<Events::MouseEventSystem>();
    events.dispatchMouse(Events::MouseEventType::DOWN);
    driver.step(6);
    EXPECT_TRUE(m.GoUp());
    // Six frames of 0.1 each, still inside the upper side at 1.
    EXPECT_NEAR(piece.transform().position().y, 0.6, 1e-4);
    events.dispatchMouse(Events::MouseEventType::UP);
    // No step is run in between: letting go takes effect within the event itself.
    EXPECT_FALSE(m.GoUp());
    events.dispatchMouse(Events::MouseEventType::DOWN);
    // The arrow gets no UP this time. A click elsewhere on the screen, with its release, has to
    // end the hold.
    driver.input().next().click(engine::ScriptPoint(20, 20));
    driver.step(2);
    EXPECT_FALSE(m.GoUp());
}

TEST_F(MoreHelpersTest, AnAnimationStartsAfterItsRandomDelay) {
    // A fixed seed gives the same delay on every run.
    engine::Random::initState(9);
    SceneObject& bird = made("Bird");
    auto& animator = bird.addComponent<engine::Animator>();
    // Inactive while it is put together, so that the helper wakes with its animator and time range
    // set; the activation below starts the wait.
    bird.setActive(false);
    auto& start = bird.addComponent<AnimRandomStart>();
    start.AnimationControler = animator;
    start.MinStartTime = 1;
    start.MaxStartTime = 3;
    bird.setActive(true);
    EXPECT_FALSE(animator.enabled());
    ASSERT_GE(start.ActualStartTime, 1);
    // The upper end is excluded: a delay lies in [1, 3).
    ASSERT_LT(start.ActualStartTime, 3);
    // Looks 0.1 s before the chosen moment and 0.1 s after it, whatever the delay turned out to
    // be.
    driver.runFor(start.ActualStartTime - 0.1);
    EXPECT_FALSE(animator.enabled());
    driver.runFor(0.2);
    EXPECT_TRUE(animator.enabled());
}

TEST_F(MoreHelpersTest, ACloudDriftsOffAndComesBackWithAnotherLook) {
    SceneObject& cloud = made("Cloud");
    cloud.setActive(false);
    cloud.transform().setPosition({4, 3, 0});
    auto& looks = cloud.addComponent<ObjectSequence>();
    for (const char* name : {"Puffy", "Long"}) {
        looks.children.emplace_back(cloud.createChild(name));
    }
    auto& controller = cloud.addComponent<CloudController>();
    // Equal ends take the chance out of the ranges: the cloud waits 0.5 s and then moves at 2
    // units a second.
    controller.startMovingTimeMin = controller.startMovingTimeMax = 0.5f;
    controller.movingSpeedMin = controller.movingSpeedMax = 2;
    cloud.setActive(true);
    driver.step();
    const unsigned int first = looks.CurrentChildIndex();
    // With the one step before, about 0.47 s have passed, just short of the 0.5 s wait, so the
    // cloud has not moved.
    driver.runFor(0.45);
    EXPECT_EQ(cloud.transform().position().x, 4);
    // About 0.97 s of this is spent moving, which brings the cloud from 4 to roughly 2.
    driver.runFor(1.0);
    EXPECT_LT(cloud.transform().position().x, 4);
    EXPECT_GT(cloud.transform().position().x, CloudController::kOffscreenX);
    EXPECT_EQ(cloud.transform().position().y, 3);
    // Back at the start with the other look (two looks never repeat back to back before a reset).
    float last = cloud.transform().position().x;
    ASSERT_TRUE(driver.runUntil(
        [&] {
            const float x = cloud.transform().position().x;
            // Drifting only lowers x, by about 0.03 a frame, so a rise of more than 5 between two
            // checks can only be the return to the start.
            const bool jumpedBack = x > last + 5;
            last = x;
            return jumpedBack;
        },
        120));
    // last was updated before the lambda returned, so it holds the position after the jump, close
    // to the starting 4.
    EXPECT_GT(last, 3);
    EXPECT_NE(looks.CurrentChildIndex(), first);
}

TEST_F(MoreHelpersTest, LayerKeepersPutTheirRendererOnTheNamedLayer) {
    SceneObject& sparks = made("Sparks");
    auto& particles = sparks.addComponent<engine::ParticleSystem>();
    // The name is set after the component was added, so it is taken up during the step below and
    // not at the moment of adding.
    sparks.addComponent<RendererLayer>().sortingLayer = "foreground3";
    SceneObject& path = made("Path");
    auto& line = path.addComponent<engine::LineRenderer>();
    path.addComponent<LineRendererLayer>().sortingLayer = "Overlay";
    SceneObject& untouched = made("Untouched");
    auto& plain = untouched.addComponent<engine::LineRenderer>();
    plain.setSortingLayerName("middleground");
    // No layer name is set on this keeper, so the renderer must stay on the layer it was given.
    untouched.addComponent<LineRendererLayer>();
    driver.step();
    EXPECT_EQ(particles.sortingLayerName(), "foreground3");
    EXPECT_EQ(line.sortingLayerName(), "Overlay");
    EXPECT_EQ(plain.sortingLayerName(), "middleground");
}

TEST_F(MoreHelpersTest, FloatingTextFliesUpAndRightFromItsPoint) {
    SceneObject& floating = FloatingText::makeFloatingText("+1", {1, 2, 0}, {1, 1, 0, 1}, "");
    EXPECT_EQ(floating.name(), "floatingT");
    EXPECT_EQ(floating.getComponent<engine::TextMesh>()->text(), "+1");
    EXPECT_EQ(floating.getComponent<engine::TextMesh>()->color(), (engine::Color{1, 1, 0, 1}));
    // The text is carried by a rigidbody, so it leaves its point only once physics steps have run.
    driver.runFor(0.2);
    const engine::Vector3 at = floating.transform().position();
    EXPECT_GT(at.x, 1);
    const auto velocity = floating.getComponent<engine::Rigidbody2D>()->velocity();
    EXPECT_GT(velocity.x, 0);
}

TEST_F(MoreHelpersTest, TweenCallbacksRaiseTheirEvents) {
    SceneObject& helperObject = made("Helper");
    auto& helper = helperObject.addComponent<TweenCallbackHelper>();
    SceneObject& other = made("Other");
    std::vector<std::string> heard;
    helper.TweenEventSceneObject.add([&](SceneObject& o) { heard.push_back(o.name()); });
    helper.TweenEventString.add([&](const std::string& s) { heard.push_back("text " + s); });
    helper.TweenEventTarget.add(
        [&](TweenCallbackHelper& h) { heard.push_back(&h == &helper ? "helper" : "?"); });
    // Called without an object, the helper sends the one it sits on, hence "Helper" first in the
    // list.
    helper.dispatchWithSceneObject();
    helper.dispatchWithSceneObject(&other);
    helper.dispatchWithString("done");
    // Sends the helper component itself; the handler compares addresses to make sure it is not a
    // copy.
    helper.dispatchWithCurrent();
    EXPECT_EQ(heard, (std::vector<std::string>{"Helper", "Other", "text done", "helper"}));
}

TEST_F(MoreHelpersTest, ActualFontSizeReadsTheSizeTheBestFitChose) {
    SceneObject& canvas = made("Canvas");
    canvas.addComponent<engine::Canvas>();
    SceneObject& label = canvas.createChild("Label");
    auto& rect = label.addComponent<engine::RectTransform>();
    rect.setAnchors({0, 0}, {0, 0});
    rect.setPivot({0, 0});
    rect.setSizeDelta({200, 40});
    auto& text = label.addComponent<engine::UiText>();
    text.setText("Bravo, ai găsit toate diferențele!");
    // The size may be anything from 4 to 60. The text is long for a box of 200 by 40, so the fit
    // should land strictly between the two ends, which shows that a size was really chosen.
    text.setAutoSizing(true, 4, 60);
    auto& actual = label.addComponent<ActualFontSize>();
    driver.step();
    EXPECT_GT(actual.FontSize, 4);
    EXPECT_LT(actual.FontSize, 60);
    // Compared with what the text reports as used, so the helper must pass on the fitted size and
    // not a configured one.
    EXPECT_FLOAT_EQ(actual.FontSize, text.fontSizeUsed());
}

// Buttons and event triggers of scene files call these by name.
TEST_F(MoreHelpersTest, SceneFilesCanCallTheHelpersActions) {
    // The names are plain strings looked up at run time. Renaming a registered class or method
    // compiles without complaint, and this list is what notices it.
    const std::pair<const char*, const char*> actions[] = {
        {"VESKGrayscale", "SetGrayScale"},
        {"VESKGrayscale", "SetColored"},
        {"ScalePulser", "startPulsating"},
        {"ScalePulser", "endPulsating"},
        {"ObjectResetter", "DoReset"},
        {"LookAtMouse", "WakeUp"},
        {"TweenCallbackHelper", "dispatchWithCurrent"},
        {"TweenCleaner", "dispatchEvent"},
        {"ArbitraryEvent", "dispatchEvent"},
        {"FlappyChar", "Init"},
        {"RocketChar", "addJump"}};
    for (const auto& [type, method] : actions) {
        const engine::ComponentType* found = engine::ComponentRegistry::instance().find(type);
        // Ends the test here, because found is dereferenced in the next statement.
        ASSERT_NE(found, nullptr) << type;
        EXPECT_NE(found->method(method), nullptr) << type << "." << method;
    }
}

}  // namespace
}  // namespace VeskUtils::Visual::test
