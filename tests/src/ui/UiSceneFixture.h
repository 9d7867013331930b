#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiComponents.h"
#include "src/input/MouseEventProccessor.h"
#include "src/ui/RegisterUiComponents.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/SourceDir.h"

namespace VeskUtils::Interface::UI::test {

// A headless run on the product's content at 1280 x 720, with a main camera, in which the
// templates of content/prefabs are made and their buttons pressed as a finger would.
struct ProductContent {
    ProductContent() {
        engine::Screen::setSize(1280, 720);
        engine::Paths::setContent(vesk::test::sourceDir() / "content");
        engine::registerRenderComponents();
        engine::registerUiComponents();
        registerUiComponents();
    }
};

class UiSceneFixture : public ::testing::Test {
protected:
    ProductContent content;
    vesk::test::ConsoleCapture console;
    engine::HeadlessDriver driver;

    UiSceneFixture() {
        engine::SceneObject& camera = engine::SceneObject::create("Main Camera");
        camera.setTag(engine::Camera::kMainCameraTag);
        camera.transform().setPosition({0, 0, -10});
        camera.addComponent<engine::Camera>();
        Events::MouseEventProccessor::Instance();
    }

    engine::SceneObject& make(const std::string& templateName) {
        return engine::instantiate(engine::TemplateLibrary::instance().load(templateName));
    }
    static engine::Vector2 centreOf(const engine::SceneObject& object) {
        return object.getComponent<engine::RectTransform>()->screenRect().center();
    }
    // A tap on the middle of the object; the frame of the release is stepped.
    void tap(const engine::SceneObject& object) {
        driver.input().next().click(centreOf(object));
        driver.step();
    }
    bool capture() { return Events::MouseEventProccessor::Instance().captureEvents(); }

    // With VESK_SCREENSHOT_DIR set, draws the last frame offscreen and saves it as <name>.png.
    void picture(const std::string& name) {
        const char* folder = std::getenv("VESK_SCREENSHOT_DIR");
        if (!folder) {
            return;
        }
        engine::OffscreenRenderer offscreen(1280, 720);
        offscreen.render(driver.runtime().system<engine::RenderSystem>().lastFrame());
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(offscreen.saveScreenshot(std::filesystem::path(folder) / (name + ".png")));
    }
};

}  // namespace VeskUtils::Interface::UI::test
