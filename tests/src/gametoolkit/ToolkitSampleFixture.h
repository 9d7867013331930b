#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "tests/support/ConsoleCapture.h"

namespace VeskUtils::GameUtil::test {

// The product's content folder, set before the driver reads its templates.
struct ProductContent {
    ProductContent();
};

// A headless run of the toolkit's sample scene "ToolkitSample" from the product's content, with
// every component type of the toolkit and below registered.
class ToolkitSampleTest : public testing::Test {
protected:
    ToolkitSampleTest();

    engine::SceneObject& object(const std::string& path);
    // A scripted point on the screen over a world position.
    static engine::ScriptPoint over(const engine::SceneObject& target);

    vesk::test::ConsoleCapture console;
    ProductContent content;
    engine::HeadlessDriver driver;
};

}  // namespace VeskUtils::GameUtil::test
