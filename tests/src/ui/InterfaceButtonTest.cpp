/*
 * Checks how an InterfaceButton connects itself to mouse events when it is added to an object.
 * With a sprite and a collider it gets a MouseEventSystem and turns on mouse move capture, while
 * on a UI image it adds neither. The last test checks the range of event types its handler
 * accepts.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Errors.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "src/input/MouseEventProccessor.h"
#include "src/ui/InterfaceButton.h"
#include "tests/support/ConsoleCapture.h"

namespace VeskUtils::Interface {
namespace {

using VeskUtils::Events::MouseEventProccessor;
using VeskUtils::Events::MouseEventSystem;
using VeskUtils::Events::MouseEventType;

class InterfaceButtonTest : public ::testing::Test {
protected:
    vesk::test::ConsoleCapture console;
    engine::HeadlessDriver driver;
};

TEST_F(InterfaceButtonTest, ASpriteButtonTakesPointerEventsWithHover) {
    auto& object = engine::SceneObject::create("button");
    // The sprite and collider go on before the button, because the event system is expected as
    // soon as the button has been added.
    object.addComponent<engine::SpriteRenderer>();
    object.addComponent<engine::BoxCollider2D>();
    auto& button = object.addComponent<InterfaceButton>();
    ASSERT_NE(object.getComponent<MouseEventSystem>(), nullptr);
    EXPECT_EQ(button.mEventSystem.get(), object.getComponent<MouseEventSystem>());
    EXPECT_TRUE(MouseEventProccessor::Instance().captureMouseMouveEvents);
}

TEST_F(InterfaceButtonTest, AButtonOnAUiImageIsLeftToItsOwner) {
    auto& object = engine::SceneObject::create("button");
    object.addComponent<engine::Image>();
    auto& button = object.addComponent<InterfaceButton>();
    EXPECT_EQ(object.getComponent<MouseEventSystem>(), nullptr);
    EXPECT_FALSE(button.mEventSystem);
    // The flag must still be off here, so a value left on by an earlier test would fail this
    // check.
    EXPECT_FALSE(MouseEventProccessor::Instance().captureMouseMouveEvents);
}

TEST_F(InterfaceButtonTest, ATypeOutsideTheMouseEventsFailsNamingIt) {
    auto& button = engine::SceneObject::create("button").addComponent<InterfaceButton>();
    // The types run from 0 to 7 and are all accepted, even with a null first argument; -1 and 8
    // below are the nearest values outside.
    for (int value = 0; value <= 7; ++value) {
        EXPECT_NO_THROW(button.HandleMouseEvent(nullptr, static_cast<MouseEventType>(value)));
    }
    for (const int value : {-1, 8}) {
        try {
            button.HandleMouseEvent(nullptr, static_cast<MouseEventType>(value));
            ADD_FAILURE() << value;
        } catch (const engine::ArgumentOutOfRangeError& e) {
            EXPECT_EQ(e.parameter(), "type");
        }
    }
}

}  // namespace
}  // namespace VeskUtils::Interface
