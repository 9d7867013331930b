#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "tests/support/SourceDir.h"

namespace engine::test {

// A headless run with an overlay canvas over the 1280 x 720 screen, one canvas unit per pixel.
struct UiEnvironment {
    UiEnvironment() {
        Screen::setSize(1280, 720);
        Paths::setContent(vesk::test::sourceDir() / "content");
    }
};

class UiFixture : public ::testing::Test {
protected:
    // First: the driver reads the content folder when it starts.
    UiEnvironment environment;
    HeadlessDriver driver;
    SceneObject& canvasObject = SceneObject::create("Canvas");
    Canvas& canvas = canvasObject.addComponent<Canvas>();

    // An element placed by its lower-left corner and size in the parent's units.
    static RectTransform& place(SceneObject& object, Rect where) {
        auto& rect = object.getOrAddComponent<RectTransform>();
        rect.setAnchors({0, 0}, {0, 0});
        rect.setPivot({0, 0});
        rect.setAnchoredPosition({where.x, where.y});
        rect.setSizeDelta({where.width, where.height});
        return rect;
    }
    static SceneObject& imageAt(SceneObject& parent, const std::string& name, Rect where) {
        SceneObject& object = parent.createChild(name);
        place(object, where);
        object.addComponent<Image>();
        return object;
    }
    UiEventSystem& events() { return UiEventSystem::current(); }
    void clickAt(Vector2 point, int holdFrames = 0) {
        driver.input().next().click(point, holdFrames);
        driver.step(holdFrames + 1);
    }
};

}  // namespace engine::test
