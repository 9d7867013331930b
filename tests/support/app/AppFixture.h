#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/scene/Json.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/TempDir.h"

namespace VeskUtils::Interface::test {

// A headless run with its own data folders and a content folder of its own: the product's
// settings, templates and resources, and the scenes a test writes. Every process-wide service of
// the start-up and navigation is forgotten between tests, and no test reaches outside networks.
class AppTest : public ::testing::Test {
protected:
    AppTest();
    ~AppTest() override;

    // Writes content/scenes/<name>.json.
    void writeScene(const std::string& name, const engine::Json& scene);
    // A scene with a main camera and the given further objects.
    void writeSceneWith(const std::string& name, engine::Json objects = engine::Json::array());
    void writeResource(const std::string& file, const std::string& text);
    // The scene "Monitored": a camera and an object "Monitor" with a scene initialisation monitor.
    void writeMonitoredScene(float fixedDelay, float timeout);

    engine::HeadlessDriver& driver() { return *driver_; }
    std::string activeScene() const;
    engine::SceneObject* findObject(const std::string& path) const;

    // The content folder's own copy of the product's folder of that name.
    std::filesystem::path ownFolder(const std::string& name);

    vesk::test::TempDir data_;
    vesk::test::TempDir content_;
    vesk::test::ConsoleCapture console_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
};

// Forgets the process-wide services of the start-up, navigation and what they use.
void forgetServices();
// A navigator as at the start of a run: no loading screen template.
void forgetNavigator();

}  // namespace VeskUtils::Interface::test
