/*
 * Checks how the overlay canvas opens and closes. Activating it turns the canvas on and stops the
 * scene's mouse events; its close button hides it at once but reports the closing only after a
 * short delay. The fixture wires up the button and a listener by hand, then steps one frame so the
 * component can start.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "src/input/MouseEventProccessor.h"
#include "src/magazine/CuprinsCanvas.h"
#include "tests/support/ConsoleCapture.h"

namespace VeskUtils::Interface::UI {
namespace {

class CuprinsCanvasTest : public ::testing::Test {
protected:
    CuprinsCanvasTest() {
        auto& object = engine::SceneObject::create("Cuprins");
        canvas = &object.addComponent<engine::Canvas>();
        closeButton = &object.createChild("Close").addComponent<engine::Button>();
        cuprins = &object.addComponent<CuprinsCanvas>();
        cuprins->closeButton = closeButton;
        cuprins->ElementClosed.add([this](InterfaceCanvasElement& e) { closed.push_back(&e); });
        driver.step();
    }

    vesk::test::ConsoleCapture console;
    engine::HeadlessDriver driver;
    engine::Canvas* canvas = nullptr;
    engine::Button* closeButton = nullptr;
    CuprinsCanvas* cuprins = nullptr;
    std::vector<InterfaceCanvasElement*> closed;
};

TEST_F(CuprinsCanvasTest, ShownItTakesThePointerFromTheSceneBehind) {
    // Switched off first, so that finding it enabled afterwards is the work of Activate().
    canvas->setEnabled(false);
    cuprins->Activate();
    EXPECT_TRUE(canvas->enabled());
    EXPECT_FALSE(VeskUtils::Events::MouseEventProccessor::Instance().captureEvents());
    EXPECT_TRUE(console.contains("Setting captureEvents to: False"));
}

TEST_F(CuprinsCanvasTest, ItsCloseButtonHidesItAndTellsATenthOfASecondLater) {
    cuprins->Activate();
    closeButton->onClick();
    EXPECT_FALSE(canvas->enabled());
    // The two runs stand on either side of the tenth of a second: nothing at 0.08 s, one report by
    // 0.12 s. The longer run that follows shows that the report is not repeated.
    driver.runFor(0.08);
    EXPECT_TRUE(closed.empty());
    driver.runFor(0.04);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0], cuprins);
    driver.runFor(0.5);
    EXPECT_EQ(closed.size(), 1u);
}

}  // namespace
}  // namespace VeskUtils::Interface::UI
