#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/scene/SceneFiles.h"

namespace VeskUtils::Events::test {

// Lets the driver load the scenes of these tests (tests/data/input/scenes).
inline void useInputTestScenes(engine::HeadlessDriver& driver) {
    const char* root = std::getenv("VESK_SOURCE_DIR");
    driver.runtime().scenes().setSource(std::make_shared<engine::SceneFiles>(
        std::filesystem::path(root ? root : ".") / "tests/data/input/scenes"));
}

}  // namespace VeskUtils::Events::test
