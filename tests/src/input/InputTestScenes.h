#pragma once

#include <filesystem>
#include <memory>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/scene/SceneFiles.h"
#include "tests/support/SourceDir.h"

namespace VeskUtils::Events::test {

// Lets the driver load the scenes of these tests (tests/data/input/scenes).
inline void useInputTestScenes(engine::HeadlessDriver& driver) {
    driver.runtime().scenes().setSource(
        std::make_shared<engine::SceneFiles>(vesk::test::sourceDir() / "tests/data/input/scenes"));
}

}  // namespace VeskUtils::Events::test
