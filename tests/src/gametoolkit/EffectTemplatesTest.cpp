/*
 * Runs the effect templates in the sample scene and checks that each one shows, ends in time and
 * leaves its surroundings as they were. Each test spawns copies from the template library, lets
 * the driver run, and then looks at a Ref to the copy, the piece it was put on, or the draw list.
 * A Ref turns false once its object is destroyed, which is how the tests see an effect end. The
 * picture test also draws the scene offscreen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "src/gametoolkit/ParticleSystemCleaner.h"
#include "tests/src/gametoolkit/ToolkitSampleFixture.h"

namespace VeskUtils::Visual::test {
namespace {

using GameUtil::test::ToolkitSampleTest;

class EffectTemplatesTest : public ToolkitSampleTest {
protected:
    engine::SceneObject& spawn(const std::string& name, engine::SceneObject* parent = nullptr) {
        return engine::instantiate(engine::TemplateLibrary::instance().load(name), parent);
    }
};

// Games listen to an effect copy's done event too; their handler sees the copy still there.
TEST_F(EffectTemplatesTest, AGoodAnswerBurstIsGoneAfterTheGamesOwnDoneHandlerRan) {
    engine::SceneObject& burst = spawn("GoodAnswerEffect");
    burst.transform().setPosition({0, -1, 0});
    // Kept as a Ref because the copy is destroyed during the test, after which the plain reference
    // burst must not be used.
    const engine::Ref<engine::SceneObject> alive = burst;
    std::vector<std::string> heard;
    burst.getComponent<ParticleSystemCleaner>()->ParticleSystemDone.add(
        [&](Events::ParticleSystemEvent& done) {
            // The Ref is tested before get() is compared, so a copy already removed is reported as
            // gone instead of being compared by address.
            heard.push_back(alive && &done.sceneObject() == alive.get() ? "game, copy alive"
                                                                        : "game, copy gone");
        });
    ASSERT_TRUE(driver.runUntil([&] { return !heard.empty(); }, 200));
    EXPECT_EQ(heard, (std::vector<std::string>{"game, copy alive"}));
    // Removed at the end of the frame that reported it.
    EXPECT_FALSE(alive);
    // Scene time counts from before the spawn, so this holds the burst to its 2 second bound with
    // 0.1 to spare.
    EXPECT_LE(engine::Time::time(), 2 + 0.1);
}

TEST_F(EffectTemplatesTest, EveryEffectTemplateEndsWithinItsBound) {
    struct Case {
        const char* name;
        double bound;
    };
    for (const Case c : {Case{"GoodAnswerEffect", 2}, Case{"WrongAnswerEffect", 0.6},
                         Case{"CelebrationEffect", 6}}) {
        engine::SceneObject& piece = object("Board/row0/cell_0_0");
        // Read before the spawn, because an effect may move the piece it is parented to.
        const engine::Vector3 piecePosition = piece.transform().position();
        const engine::Ref<engine::SceneObject> effect = spawn(c.name, &piece);
        // The effect is looked at twice: after 0.1 s it must still run, and after its bound on top
        // of that it must be gone. For WrongAnswerEffect that means alive at 0.1 s and gone by 0.7
        // s.
        driver.runFor(0.1);
        EXPECT_TRUE(effect) << c.name << " ended at once";
        driver.runFor(c.bound);
        EXPECT_FALSE(effect) << c.name << " outlived " << c.bound << " s";
        // The shaken piece is back where it was.
        EXPECT_EQ(piece.transform().position(), piecePosition) << c.name;
    }
    // The streamed message is evaluated only if the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(console.entries().empty()) << console.entries().front().message;
}

TEST_F(EffectTemplatesTest, AWrongAnswerShakesThePieceItIsPutOn) {
    engine::SceneObject& piece = object("Board/row1/cell_1_1");
    const engine::Vector3 still = piece.transform().position();
    spawn("WrongAnswerEffect", &piece);
    float furthest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        driver.step();
        // Keeps the largest distance over all the frames, since a shaken piece also passes close
        // to its resting place and a single sample could miss the movement.
        furthest = std::max(furthest, (piece.transform().position() - still).magnitude());
    }
    EXPECT_GT(furthest, 0.05f);
}

// The sample scene with each effect a moment after it started, drawn offscreen at 1280 x 720;
// with VESK_SCREENSHOT_DIR set the picture is saved there as toolkit-effects.png.
TEST_F(EffectTemplatesTest, ThePictureShowsEachEffectMidFlight) {
    // The screen size is static and outlives this test, so it is saved here and put back at the
    // end.
    const int savedWidth = engine::Screen::width();
    const int savedHeight = engine::Screen::height();
    auto& offscreen = engine::OffscreenRenderer::attach(driver.runtime(), 1280, 720);
    spawn("GoodAnswerEffect").transform().setPosition({-4.6f, 1.2f, 0});
    spawn("WrongAnswerEffect", &object("Board/row1/cell_1_1"));
    spawn("CelebrationEffect");
    // Shorter than the smallest bound, the 0.6 s of WrongAnswerEffect, so that all three effects
    // are still alive when drawn.
    driver.runFor(0.35);
    std::vector<std::string> owners;
    for (const engine::DrawCommand* c : driver.drawList()) {
        owners.push_back(c->ownerPath());
    }
    // The paths show where each copy hangs: the wrong answer under its cell, the other two at the
    // top. Stars is a child of the celebration and must draw something of its own.
    for (const char* effect :
         {"GoodAnswerEffect(Clone)", "Board/row1/cell_1_1/WrongAnswerEffect(Clone)",
          "CelebrationEffect(Clone)", "CelebrationEffect(Clone)/Stars"}) {
        EXPECT_NE(std::find(owners.begin(), owners.end(), effect), owners.end()) << effect;
    }
    const engine::Bitmap image = offscreen.capture();
    EXPECT_EQ(image.width(), 1280);
    if (const char* folder = std::getenv("VESK_SCREENSHOT_DIR")) {
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(
            offscreen.saveScreenshot(std::filesystem::path(folder) / "toolkit-effects.png"));
    }
    engine::Screen::setSize(savedWidth, savedHeight);
}

}  // namespace
}  // namespace VeskUtils::Visual::test
