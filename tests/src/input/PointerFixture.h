#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/backend/headless/ScriptPoint.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "src/input/MouseEventProccessor.h"
#include "src/input/MouseEventSystem.h"
#include "tests/support/ConsoleCapture.h"

namespace VeskUtils::Events::test {

// A headless run whose scenes come from tests/data/input/scenes, with every mouse event heard by
// a listener written down as "Object:TYPE" in the order it arrived.
class PointerFixture : public testing::Test {
protected:
    explicit PointerFixture(double frameTime = engine::VirtualClock::kDefaultFrameTime);

    // Loads a test scene and listens to every MouseEventSystem in it.
    void load(const std::string& scene);
    // The camera the pointer is seen through, at (0, 0, -10) like the scenes' cameras.
    static void addMainCamera();
    // A clickable sprite made in code: renderer on `layer`, a 2 x 2 box collider, MouseEventSystem.
    MouseEventSystem& clickable(const std::string& name, engine::Vector2 at,
                                const std::string& layer = "foreground1", int order = 0);
    void listen(MouseEventSystem& events);

    static engine::ScriptPoint at(engine::Vector2 world);
    // The events heard during the next `frames` frames.
    std::vector<std::string> step(int frames = 1);
    MouseEventProccessor& processor() { return MouseEventProccessor::Instance(); }

    vesk::test::ConsoleCapture console;
    // Before the driver: listeners may still hear something while it shuts the scene down.
    std::vector<std::string> heard;
    engine::HeadlessDriver driver;
};

}  // namespace VeskUtils::Events::test
