/*
 * Checks the component that keeps the game picture at a fixed aspect by shrinking the viewport of
 * the camera on its object. It sets the viewport when it is created, looks at the screen size
 * again about once a second, and can be told a size directly through updateAspect. Viewports are
 * fractions of the screen, from 0 to 1. The screen size is global, so the fixture puts it back
 * after each test.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Rect.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "src/common/RegisterCommonComponents.h"
#include "src/common/VESKCam.h"
#include "tests/support/ConsoleCapture.h"

namespace {

using VeskUtils::Common::VESKCam;

void expectViewport(const engine::Rect& actual, const engine::Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5);
    EXPECT_NEAR(actual.y, expected.y, 1e-5);
    EXPECT_NEAR(actual.width, expected.width, 1e-5);
    EXPECT_NEAR(actual.height, expected.height, 1e-5);
}

class VESKCamTest : public testing::Test {
protected:
    // Runs before the members are destroyed, and also after a failed assertion, so a changed
    // screen size does not reach the next test.
    ~VESKCamTest() override { engine::Screen::setSize(savedWidth_, savedHeight_); }

    VESKCam& createCamera(const char* name = "Main Camera") {
        auto& object = engine::SceneObject::create(name);
        // The camera has to be added first: VESKCam sets the viewport while it is being added and
        // needs a camera to set it on.
        camera = &object.addComponent<engine::Camera>();
        return object.addComponent<VESKCam>();
    }

    int savedWidth_ = engine::Screen::width();
    int savedHeight_ = engine::Screen::height();
    vesk::test::ConsoleCapture console;
    engine::HeadlessDriver driver;
    engine::Camera* camera = nullptr;
};

struct ScreenCase {
    int width;
    int height;
    engine::Rect viewport;
};

// At 1024x768 a 16:9 picture of full width is 576 pixels high: 576 / 768 = 0.75 of the height,
// with (1 - 0.75) / 2 = 0.125 below and above. At 2000x1000 the height is the limit: the picture
// is 1777.8 pixels wide, 8/9 of the screen, which leaves 1/18 on each side.
TEST_F(VESKCamTest, KeepsTheGameAreaAt16By9OnAnyScreen) {
    const ScreenCase cases[] = {
        {1024, 768, {0, 0.125f, 1, 0.75f}},               // 4:3, bands above and below
        {2000, 1000, {1.0f / 18, 0, 8.0f / 9, 1}},        // 2:1, bands left and right
        {1920, 1080, {0, 0, 1, 1}},                       // 16:9 fills the screen
        {1080, 1920, {0, 0.341796875f, 1, 0.31640625f}},  // portrait 9:16
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        engine::Screen::setSize(c.width, c.height);
        VESKCam& cam = createCamera();
        // Applied as soon as the component is created, before any frame.
        expectViewport(camera->rect(), c.viewport);
        // A second run with the same size must give the same viewport, not shrink the one already
        // set.
        cam.updateAspect(c.width, c.height);
        expectViewport(camera->rect(), c.viewport);
    }
}

TEST_F(VESKCamTest, AChangedScreenIsPickedUpWithinASecond) {
    engine::Screen::setSize(1920, 1080);
    createCamera();
    driver.step();
    engine::Screen::setSize(1024, 768);
    // Half a second is too early for the next check, so the old viewport must still be there. The
    // 0.55 s that follow take the total past one second.
    driver.runFor(0.5);
    expectViewport(camera->rect(), {0, 0, 1, 1});
    driver.runFor(0.55);
    expectViewport(camera->rect(), {0, 0.125f, 1, 0.75f});

    // Screen changes do not wait for the game: a paused game still follows them.
    driver.runtime().setTimeScale(0);
    engine::Screen::setSize(2000, 1000);
    // Game time stands still at scale 0, so the check has to run on unscaled time; 70 frames are
    // enough for it to come due.
    for (int i = 0; i < 70; ++i) {
        driver.step();
    }
    expectViewport(camera->rect(), {1.0f / 18, 0, 8.0f / 9, 1});
}

TEST_F(VESKCamTest, InstanceIsTheLastCreated) {
    EXPECT_FALSE(VESKCam::Instance());
    VESKCam& first = createCamera("First");
    EXPECT_EQ(VESKCam::Instance().get(), &first);
    VESKCam& second = createCamera("Second");
    EXPECT_EQ(VESKCam::Instance().get(), &second);
    // Destroying the latest camera leaves no instance at all: the first one still exists but does
    // not take over again.
    second.sceneObject().destroyImmediate();
    EXPECT_FALSE(VESKCam::Instance());
}

TEST_F(VESKCamTest, MousePositionIsTheInputsPointerInScreenPixels) {
    engine::Screen::setSize(1024, 768);  // letter-boxed: the position is still not converted
    VESKCam& cam = createCamera();
    driver.input().next().move({300, 200});
    driver.step(2);
    EXPECT_EQ(cam.mousePosition(), (engine::Vector3{300, 200, 0}));
}

// One warning in all, although the component lives through more than one periodic check and also
// gets a direct call.
TEST_F(VESKCamTest, WithoutACameraItWarnsAndLeavesTheScreenAlone) {
    auto& object = engine::SceneObject::create("Lonely");
    VESKCam& cam = object.addComponent<VESKCam>();
    driver.runFor(1.5);
    cam.updateAspect(1024, 768);
    EXPECT_FALSE(cam.attachedCamera);
    EXPECT_EQ(console.messages(engine::LogType::Warning).size(), 1u);
}

// Reads the field the way a scene file does, through the registered type, so registration has to
// come before the lookup. A target of 4:3 on a 1024x768 screen needs no bands, which shows that
// the value replaced the 16:9 default.
TEST_F(VESKCamTest, SceneFilesSetTheTargetAspect) {
    VeskUtils::Common::registerCommonComponents();
    const auto* type = engine::ComponentRegistry::instance().find("VESKCam");
    ASSERT_NE(type, nullptr);
    VESKCam& cam = createCamera();
    engine::LoadContext context("Scene.json");
    type->read(engine::Json::parse(R"({"type": "VESKCam", "targetaspect": 1.3333333})"), cam,
               context);
    cam.updateAspect(1024, 768);
    expectViewport(camera->rect(), {0, 0, 1, 1});
}

}  // namespace
