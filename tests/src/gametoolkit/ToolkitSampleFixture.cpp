/*
 * Brings up the toolkit's sample scene for tests and finds objects and click points in it. The
 * content folder is set first, then the driver is built, then the component types are registered,
 * and only then is the scene loaded and stepped once.
 */
#include "tests/src/gametoolkit/ToolkitSampleFixture.h"

#include <filesystem>

#include "engine/core/Errors.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/platform/Paths.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/text/RegisterTextComponents.h"
#include "src/common/RegisterCommonComponents.h"
#include "src/gametoolkit/RegisterGameToolkitComponents.h"
#include "src/input/RegisterInputComponents.h"
#include "src/ui/RegisterUiComponents.h"
#include "tests/support/SourceDir.h"

namespace VeskUtils::GameUtil::test {

// In ToolkitSampleTest this member is declared before the driver, and members are built in that
// order; swapping them would start the driver without this folder.
ProductContent::ProductContent() {
    engine::Paths::setContent(vesk::test::sourceDir() / "content");
}

ToolkitSampleTest::ToolkitSampleTest() {
    engine::registerRenderComponents();
    engine::registerTextComponents();
    engine::registerPhysicsComponents();
    Common::registerCommonComponents();
    Events::registerInputComponents();
    Interface::UI::registerUiComponents();
    registerGameToolkitComponents();
    driver.loadScene("ToolkitSample");
    driver.step();
}

// Throws on an unknown path, so callers can use the reference without a null test.
engine::SceneObject& ToolkitSampleTest::object(const std::string& path) {
    engine::SceneObject* found = driver.runtime().scenes().activeScene().find(path);
    if (!found) {
        throw engine::ArgumentError("no object " + path);
    }
    return *found;
}

engine::ScriptPoint ToolkitSampleTest::over(const engine::SceneObject& target) {
    return engine::ScriptPoint::world(target.transform().position());
}

}  // namespace VeskUtils::GameUtil::test
