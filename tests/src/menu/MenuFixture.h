#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/scene/Json.h"
#include "src/data/ISettings.h"
#include "src/navigation/NavigationEventParams.h"
#include "src/ui/InterfaceCanvasElement.h"
#include "tests/support/app/NavigationFixture.h"

namespace VeskUtils::Interface::test {

// An overlay that shows and hides at once, as the menu's canvases do apart from their looks.
class InstantCanvas final : public UI::InterfaceCanvasElement {
public:
    void Activate() override;
    void closeMe() override;
};

// Menu scenes written by the test beside the navigation's stub scenes, the real settings in the
// test's data folder, every start event of the opened scene written down.
class MenuTest : public NavigationTest {
protected:
    MenuTest();

    // A clickable sprite object: a 2 x 2 box collider at `at`, with the given components.
    static engine::Json button(const std::string& name, engine::Vector2 at,
                               engine::Json components = engine::Json::array());
    // Loads the scene and lets its components start.
    void open(const std::string& scene);
    void tap(const std::string& path);
    void pressKey(engine::KeyCode key);
    static bool pointerCapture();

    Data::ISettings& settings();
    std::vector<Events::NavigationEventParams> started_;
};

}  // namespace VeskUtils::Interface::test
