/*
 * Checks the order in which sprites are drawn: sorting layer first, then order in layer, then
 * distance from the camera, with creation order settling ties. Each case lists sprites in creation
 * order together with the names expected back to front. The test builds them in a headless world,
 * runs one frame and reads the owners from the draw list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/SourceDir.h"

namespace engine {
namespace {

// One sprite to create. The camera looks along +z from z = -10, so its distance is z + 10 and a
// larger z is farther away.
struct Placed {
    const char* name;
    const char* layer;
    int order;
    float z;
};

struct OrderCase {
    const char* title;
    std::vector<Placed> sprites;
    // Object names from first drawn to last; a later sprite covers an earlier one.
    std::vector<std::string> expected;
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.title; }
};

class DrawOrder : public ::testing::TestWithParam<OrderCase> {
protected:
    void SetUp() override {
        Paths::setContent(vesk::test::sourceDir() / "content");
        texture_ = Texture::create(100, 100, Color::white());
        sprite_ = Sprite::create(*texture_);
    }

    // Declared before the sprite cut from it, so it is destroyed after that sprite.
    std::unique_ptr<Texture> texture_;
    std::unique_ptr<Sprite> sprite_;
};

TEST_P(DrawOrder, FollowsLayerListThenOrderThenDistance) {
    HeadlessDriver driver;
    SceneObject& cameraObject = SceneObject::create("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({0, 0, -10});
    cameraObject.addComponent<Camera>();
    for (const Placed& p : GetParam().sprites) {
        SceneObject& o = SceneObject::create(p.name);
        o.transform().setPosition({0, 0, p.z});
        auto& r = o.addComponent<SpriteRenderer>();
        // The sprites share one picture, so nothing but layer, order, depth and creation can tell
        // them apart.
        r.setSprite(*sprite_);
        r.setSortingLayerName(p.layer);
        r.setSortingOrder(p.order);
    }
    // The draw list is filled by running a frame.
    driver.step();

    std::vector<std::string> drawn;
    for (const DrawCommand* c : driver.drawList()) {
        // These objects have no parent, so the path is simply the name.
        drawn.push_back(c->ownerPath());
    }
    EXPECT_EQ(drawn, GetParam().expected);
}

// Most cases list their sprites out of the expected order, so plain creation order would fail
// them. In OrderBeatsDistance, farHigh is 15 units away and nearLow 5, yet nearLow comes first
// because its order is 0 against 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrder,
    ::testing::Values(
        OrderCase{"LayersInListOrderWhateverTheOrderInLayer",
                  {{"front", "foreground", -100, 0},
                   {"back", "background", 100, 0},
                   {"default", "Default", 500, 0}},
                  {"default", "back", "front"}},
        OrderCase{"OrderInLayerWithinOneLayer",
                  {{"b", "middleground", 2, 0},
                   {"a", "middleground", -1, 0},
                   {"c", "middleground", 7, 0}},
                  {"a", "b", "c"}},
        OrderCase{"FartherFirstOnEqualLayerAndOrder",
                  {{"near", "Default", 0, -1}, {"far", "Default", 0, 3}, {"mid", "Default", 0, 1}},
                  {"far", "mid", "near"}},
        OrderCase{"OrderBeatsDistance",
                  {{"nearLow", "Default", 0, -5}, {"farHigh", "Default", 1, 5}},
                  {"nearLow", "farHigh"}},
        OrderCase{"TiesKeepCreationOrder",
                  {{"first", "foreground9", 3, 0}, {"second", "foreground9", 3, 0}},
                  {"first", "second"}},
        OrderCase{"UnknownLayerDrawsOnDefault",
                  {{"fg", "foreground", 0, 0}, {"lost", "NoSuchLayer", 0, 0}},
                  {"lost", "fg"}}),
    [](const auto& info) { return std::string(info.param.title); });

}  // namespace
}  // namespace engine
