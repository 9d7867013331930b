#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/src/input/PointerFixture.h"

namespace VeskUtils::Events::test {
namespace {

using Events = std::vector<std::string>;

// One of two objects stacked at the same place; no layer: no renderer.
struct Stacked {
    const char* layer = nullptr;
    int order = 0;
    bool clickable = true;
};

struct OrderCase {
    const char* name;
    Stacked first;  // made first, so that it is the first hit
    Stacked second;
    Events events;  // of a click on both
};

class RenderOrderTest : public PointerFixture, public testing::WithParamInterface<OrderCase> {
protected:
    void stack(const std::string& name, const Stacked& what) {
        addMainCamera();
        auto& object = engine::SceneObject::create(name);
        if (what.layer) {
            auto& renderer = object.addComponent<engine::SpriteRenderer>();
            renderer.setSortingLayerName(what.layer);
            renderer.setSortingOrder(what.order);
        }
        object.addComponent<engine::BoxCollider2D>().setSize({2, 2});
        if (what.clickable) {
            listen(object.addComponent<MouseEventSystem>());
        }
    }
};

TEST_P(RenderOrderTest, TheTopmostInteractiveObjectGetsTheClick) {
    stack("First", GetParam().first);
    stack("Second", GetParam().second);
    driver.input().next().click(at({0, 0}));
    EXPECT_EQ(step(), GetParam().events);
    EXPECT_FALSE(console.contains("Wrong sortingLayerName format"));
}

const Events firstClicked{"First:DOWN", "First:UP", "First:CLICK"};

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderOrderTest,
    testing::Values(
        OrderCase{"LayerNumbersCompareAsIntegers", {"foreground10"}, {"background2"}, firstClicked},
        OrderCase{
            "HigherOrderWinsOnTheSameLayer", {"foreground3", 5}, {"foreground3", 1}, firstClicked},
        OrderCase{"SameNumberInAnotherNameIsTheSameLayer",
                  {"background4", 2},
                  {"foreground4", 1},
                  firstClicked},
        OrderCase{
            "DefaultIsBelowEveryNumberedLayer", {"foreground0"}, {"Default", 100}, firstClicked},
        OrderCase{"AnObjectWithoutMouseEventsNeverHidesOne",
                  {"background1"},
                  {"foreground9", 100, false},
                  firstClicked},
        OrderCase{"ADrawnObjectIsAboveOneNotDrawn", {"background1"}, {nullptr}, firstClicked},
        // Two layers without numbers never meet in a comparison when only one of them takes
        // pointer events, so such a layer works for objects that never overlap another.
        OrderCase{"ALayerWithoutNumberIsFineWhenNothingInteractiveOverlaps",
                  {"background"},
                  {"Overlay", 0, false},
                  firstClicked}),
    [](const auto& info) { return info.param.name; });

TEST_F(RenderOrderTest, TwoInteractiveObjectsOnALayerWithoutNumberAbandonTheFrame) {
    stack("First", {"foreground3"});
    stack("Second", {"background"});
    driver.input().next().click(at({0, 0}));
    EXPECT_EQ(step(), Events{});
    EXPECT_TRUE(console.contains("Wrong sortingLayerName format: background"));
}

}  // namespace
}  // namespace VeskUtils::Events::test
