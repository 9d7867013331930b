/*
 * Checks the draw list that canvas images and sprites leave behind after a frame: its order, the
 * screen rectangles, and the texture, colour and effect of a command. A test builds objects under
 * the fixture's canvas, steps the headless driver, then reads the render system's list, either as
 * a sequence of owner paths or by looking up one owner. The list belongs to the last step, so a
 * change to an object is checked only after another step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

class CanvasDrawingTest : public UiFixture {
protected:
    // Steps a frame before reading, so objects made since the last step are in the list. drawnBy
    // does not step and relies on this or on an explicit step.
    std::vector<std::string> drawnPaths() {
        driver.step();
        std::vector<std::string> paths;
        for (const DrawCommand* c : Runtime::current().system<RenderSystem>().drawList()) {
            paths.push_back(c->ownerPath());
        }
        return paths;
    }
    // Returns the first command with that owner path. A missing path throws, which fails the test,
    // since there is no command to refer to.
    const DrawCommand& drawnBy(const std::string& path) {
        for (const DrawCommand* c : Runtime::current().system<RenderSystem>().drawList()) {
            if (c->ownerPath() == path) {
                return *c;
            }
        }
        throw std::runtime_error("nothing drawn by " + path);
    }
    // The layer goes into the object's name, so the expected path of a sprite is "Sprite on " plus
    // its layer. The renderer gets a plain pointer, while the fixture keeps the sprite.
    void spriteOn(const std::string& layer, int order) {
        SceneObject& object = SceneObject::create("Sprite on " + layer);
        auto& renderer = object.addComponent<SpriteRenderer>();
        renderer.setSprite(sprite_.get());
        renderer.setSortingLayerName(layer);
        renderer.setSortingOrder(order);
    }
    static Camera& mainCamera() {
        SceneObject& object = SceneObject::create("Main Camera");
        object.setTag(Camera::kMainCameraTag);
        object.transform().setPosition({0, 0, -10});
        return object.addComponent<Camera>();
    }

private:
    // Declared before sprite_, which is made from it: members are built in this order and
    // destroyed in reverse.
    std::unique_ptr<Texture> texture_ = Texture::create(10, 10, Color::white());
    std::unique_ptr<Sprite> sprite_ = Sprite::create(*texture_);
};

// A parent comes before its children, and those come before the parent's next sibling, so Icon
// precedes Badge. No camera exists here, so an overlay canvas draws without one.
TEST_F(CanvasDrawingTest, ElementsDrawInHierarchyOrderAtTheirRectangles) {
    SceneObject& panel = imageAt(canvasObject, "Panel", {100, 100, 400, 200});
    imageAt(panel, "Icon", {10, 10, 50, 50});
    imageAt(canvasObject, "Badge", {0, 0, 20, 20});
    SceneObject& hidden = imageAt(canvasObject, "Hidden", {0, 0, 20, 20});
    hidden.setActive(false);
    EXPECT_EQ(drawnPaths(),
              (std::vector<std::string>{"Canvas/Panel", "Canvas/Panel/Icon", "Canvas/Badge"}));
    // Icon's position is in Panel's units: 100 + 10 = 110 on both axes.
    EXPECT_EQ(drawnBy("Canvas/Panel/Icon").screenBounds(), (Rect{110, 110, 50, 50}));
}

TEST_F(CanvasDrawingTest, OverlayCanvasesDrawAboveTheSceneBySortingOrder) {
    mainCamera();
    spriteOn("Overlay", 100);
    imageAt(canvasObject, "Low", {0, 0, 10, 10});
    SceneObject& upper = SceneObject::create("Upper");
    upper.addComponent<Canvas>().setSortingOrder(3);
    imageAt(upper, "High", {0, 0, 10, 10});
    // Gives the canvas that was created first the higher order, 5 against 3, so drawing in
    // creation order would fail the test. The sprite's order of 100 does not lift it above either
    // canvas.
    canvas.setSortingOrder(5);
    EXPECT_EQ(drawnPaths(),
              (std::vector<std::string>{"Sprite on Overlay", "Upper/High", "Canvas/Low"}));
}

// The layer outranks the order within it: the background sprite at 50 still draws before the
// foreground one at -50, with the canvas between them.
TEST_F(CanvasDrawingTest, ACameraSpaceCanvasSortsWithTheSceneByItsLayer) {
    mainCamera();
    spriteOn("background", 50);
    spriteOn("foreground", -50);
    canvas.setRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    canvas.setSortingLayerName("middleground");
    imageAt(canvasObject, "Panel", {100, 100, 400, 200});
    EXPECT_EQ(drawnPaths(), (std::vector<std::string>{"Sprite on background", "Canvas/Panel",
                                                      "Sprite on foreground"}));
    const Rect drawn = drawnBy("Canvas/Panel").screenBounds();
    EXPECT_NEAR(drawn.x, 100, 1e-3);
    EXPECT_NEAR(drawn.y, 100, 1e-3);
    EXPECT_NEAR(drawn.width, 400, 1e-3);
    EXPECT_NEAR(drawn.height, 200, 1e-3);
    EXPECT_EQ(drawnBy("Canvas/Panel").layerName(), "middleground");
}

TEST_F(CanvasDrawingTest, AnImageDrawsItsSpriteInItsColourTimesTheWidgetTint) {
    auto texture = Texture::create(40, 20, Color::white());
    auto sprite = Sprite::create(*texture);
    SceneObject& object = imageAt(canvasObject, "Play", {100, 100, 200, 200});
    Image& image = *object.getComponent<Image>();
    image.setSprite(sprite.get());
    image.setColor({1, 0.5f, 0, 1});
    Button& button = object.addComponent<Button>();
    // Puts the button in its disabled state, so the tint expected below is disabledColor.
    button.setInteractable(false);
    driver.step();
    const DrawCommand& drawn = drawnBy("Canvas/Play");
    EXPECT_EQ(drawn.texture.get(), texture.get());
    EXPECT_EQ(drawn.source, (Rect{0, 0, 40, 20}));
    EXPECT_EQ(drawn.color, image.color() * button.colors().disabledColor);
    image.setPreserveAspect(true);
    driver.step();
    // The sprite is 40 x 20, twice as wide as high, so the 200 x 200 box shrinks to 200 x 100. The
    // pivot set by place() is the lower-left corner, which therefore stays at (100, 100).
    EXPECT_EQ(drawnBy("Canvas/Play").screenBounds(), (Rect{100, 100, 200, 100}));  // at the pivot
}

TEST_F(CanvasDrawingTest, AnImageDrawsWithTheEffectOfItsSharedMaterial) {
    const Shader* grey = Shader::find("Sprites/VESKGrayScale");
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(grey, nullptr);
    auto material = Material::create(*grey);
    Image& first = *imageAt(canvasObject, "First", {0, 0, 50, 50}).getComponent<Image>();
    Image& second = *imageAt(canvasObject, "Second", {60, 0, 50, 50}).getComponent<Image>();
    imageAt(canvasObject, "Plain", {120, 0, 50, 50});
    first.setMaterial(material.get());
    second.setMaterial(material.get());
    // Set after both images have the material, so the amount must be read from the shared object
    // when drawing.
    material->setFloat("_EffectAmount", 0.25f);
    driver.step();
    for (const char* path : {"Canvas/First", "Canvas/Second"}) {
        EXPECT_EQ(drawnBy(path).effect, ShaderEffect::Grayscale) << path;
        EXPECT_FLOAT_EQ(drawnBy(path).effectAmount, 0.25f) << path;
    }
    EXPECT_EQ(drawnBy("Canvas/Plain").effect, ShaderEffect::None);
    material.reset();  // a material that is gone leaves its images plain
    driver.step();
    EXPECT_EQ(drawnBy("Canvas/First").effect, ShaderEffect::None);
}

}  // namespace
}  // namespace engine::test
