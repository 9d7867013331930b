/*
 * Checks how an orthographic camera maps between pixels and world units, how the main camera is
 * found and what its setters accept. The parameterised fixture sets a screen size, then places a
 * camera with the case's viewport ten units in front of the plane z = 0. The same cases run
 * through three tests: point to pixel and back, the ray through a pixel, and the height and aspect
 * of the view. Screen size is shared state, so the fixture saves and restores it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// A screen of one shape with a camera at (0, 0, -10) whose viewport keeps 16:9 inside it.
struct ScreenCase {
    const char* title;
    int width;
    int height;
    Rect viewport;
    // A point on the plane z = 0 and the pixel it must land on, counted from the bottom left of
    // the whole screen, not of the viewport. In Letterbox4x3Point, x is 512 + 5 * 57.6 = 800 and y
    // is 384 - 2 * 57.6 = 268.8.
    Vector3 world;
    Vector2 screen;
    friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.title; }
};

class ScreenWorld : public ::testing::TestWithParam<ScreenCase> {
protected:
    void SetUp() override {
        Screen::setSize(GetParam().width, GetParam().height);
        SceneObject& o = SceneObject::create("Main Camera");
        o.setTag(Camera::kMainCameraTag);
        o.transform().setPosition({0, 0, -10});
        camera_ = &o.addComponent<Camera>();
        camera_->setRect(GetParam().viewport);
    }
    void TearDown() override { Screen::setSize(savedWidth_, savedHeight_); }

    // Member initialisers run before SetUp, so these hold the size from before the test changed
    // it.
    int savedWidth_ = Screen::width();
    int savedHeight_ = Screen::height();
    HeadlessDriver driver_;
    Camera* camera_ = nullptr;
};

// The cases carry rounded numbers, which this has to absorb: -8.8889 units at 72 pixels each lie
// 640.0008 pixels left of the centre, not 640.
constexpr float kTolerance = 1e-3f;

TEST_P(ScreenWorld, WorldPointLandsOnItsPixelAndBack) {
    const ScreenCase& c = GetParam();
    const Vector3 screen = camera_->worldToScreenPoint(c.world);
    EXPECT_NEAR(screen.x, c.screen.x, kTolerance);
    EXPECT_NEAR(screen.y, c.screen.y, kTolerance);
    // The z of a screen point is the distance from the camera, which stands at z = -10: a point at
    // z = 0 has depth 10.
    EXPECT_NEAR(screen.z, c.world.z + 10, kTolerance);

    // The same depth of 10 is passed in here, which brings the point back to the plane z = 0.
    const Vector3 back = camera_->screenToWorldPoint({c.screen.x, c.screen.y, 10});
    EXPECT_NEAR(back.x, c.world.x, kTolerance);
    EXPECT_NEAR(back.y, c.world.y, kTolerance);
    EXPECT_NEAR(back.z, 0, kTolerance);
}

TEST_P(ScreenWorld, RayStartsOnTheNearPlaneAndLooksAhead) {
    const ScreenCase& c = GetParam();
    const Ray ray = camera_->screenPointToRay(c.screen);
    EXPECT_NEAR(ray.origin.x, c.world.x, kTolerance);
    EXPECT_NEAR(ray.origin.y, c.world.y, kTolerance);
    EXPECT_NEAR(ray.origin.z, -10 + camera_->nearClipPlane(), kTolerance);
    // An orthographic view has parallel rays, so the direction is the same for each pixel and just
    // the origin moves.
    EXPECT_EQ(ray.direction, Vector3(0, 0, 1));
}

TEST_P(ScreenWorld, ViewportIsTenUnitsTallAtSizeFive) {
    const Rect pixels = camera_->pixelRect();
    // The top and bottom edges of the viewport are taken in pixels, bars excluded. Size 5 is half
    // the height, hence ten units between them whatever the screen's shape.
    const Vector3 bottom = camera_->screenToWorldPoint({pixels.center().x, pixels.y, 10});
    const Vector3 top = camera_->screenToWorldPoint({pixels.center().x, pixels.yMax(), 10});
    EXPECT_NEAR(top.y - bottom.y, 10, kTolerance);
    // The aspect comes from the viewport: the letter-boxed case gives 1024 / 576, not 1024 / 768.
    EXPECT_NEAR(camera_->aspect(), 16.0f / 9.0f, kTolerance);
}

// 16:9 fills the screen; 4:3 is letter-boxed (1024 x 576 in the middle of 1024 x 768); 2:1 is
// pillar-boxed (1280 x 720 in the middle of 1440 x 720). 72 pixels per unit on a 720-high view,
// 57.6 on a 576-high one.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ScreenWorld,
    ::testing::Values(
        ScreenCase{"Wide16x9Centre", 1280, 720, {0, 0, 1, 1}, {0, 0, 0}, {640, 360}},
        ScreenCase{"Wide16x9Corner", 1280, 720, {0, 0, 1, 1}, {-8.8889f, 5, 0}, {0, 720}},
        ScreenCase{"Wide16x9Point", 1280, 720, {0, 0, 1, 1}, {2.5f, -1, 0}, {820, 288}},
        ScreenCase{"Letterbox4x3Centre", 1024, 768, {0, 0.125f, 1, 0.75f}, {0, 0, 0}, {512, 384}},
        ScreenCase{"Letterbox4x3Top", 1024, 768, {0, 0.125f, 1, 0.75f}, {0, 5, 0}, {512, 672}},
        ScreenCase{
            "Letterbox4x3Point", 1024, 768, {0, 0.125f, 1, 0.75f}, {5, -2, 0}, {800, 268.8f}},
        ScreenCase{
            "Pillarbox2x1Centre", 1440, 720, {0.0555556f, 0, 0.8888889f, 1}, {0, 0, 0}, {720, 360}},
        ScreenCase{"Pillarbox2x1Left",
                   1440,
                   720,
                   {0.0555556f, 0, 0.8888889f, 1},
                   {-8.8889f, 0, 0},
                   {80, 360}},
        ScreenCase{"Pillarbox2x1Point",
                   1440,
                   720,
                   {0.0555556f, 0, 0.8888889f, 1},
                   {1, 2.5f, 0},
                   {792, 540}}),
    [](const auto& info) { return std::string(info.param.title); });

TEST(Camera, MainCameraIsTheEnabledOneTaggedMainCamera) {
    HeadlessDriver driver;
    SceneObject& other = SceneObject::create("Other");
    // Enabled but untagged, so it must not be taken as a fallback.
    other.addComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    SceneObject& tagged = SceneObject::create("Main");
    tagged.setTag("MainCamera");
    Camera& main = tagged.addComponent<Camera>();
    EXPECT_EQ(Camera::main(), &main);
    main.setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(Camera, DefaultsAndRejectedSizes) {
    HeadlessDriver driver;
    Camera& camera = SceneObject::create("Camera").addComponent<Camera>();
    EXPECT_EQ(camera.orthographicSize(), 5);
    EXPECT_EQ(camera.rect(), (Rect{0, 0, 1, 1}));
    EXPECT_THROW(camera.setOrthographicSize(0), ArgumentOutOfRangeError);
    // The rectangle is cut to the unit square rather than moved or scaled: x from -0.5 to 1.5
    // becomes 0 to 1, and y from 0.5 to 2.5 becomes 0.5 to 1, leaving a height of 0.5.
    camera.setRect({-0.5f, 0.5f, 2, 2});
    EXPECT_EQ(camera.rect(), (Rect{0, 0.5f, 1, 0.5f}));
}

}  // namespace
}  // namespace engine
