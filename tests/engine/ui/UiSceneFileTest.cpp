/*
 * Loads a user interface from scene JSON and checks that its components hold the written values,
 * lie where the layout puts them and answer input. The fixture writes the JSON to a temporary
 * folder and loads it before each test. Tests fetch components by their path below the UI object,
 * and the interactive ones queue input before stepping frames. Expected pixels are twice the
 * JSON's units, since the canvas scale is 2.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/core/Errors.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/TempDir.h"

namespace engine::test {
namespace {

// handleRect and textComponent are paths from the scene's root to objects written further down
// than the components naming them, so renaming or moving such an object means changing its path
// too.
constexpr const char* kScene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera"}]},
  {"name": "UI", "components": [{"type": "Canvas", "renderMode": "ScreenSpaceCamera",
                                 "worldCamera": "Main Camera", "sortingLayerName": "Overlay",
                                 "sortingOrder": 2, "referenceResolution": [640, 360]}],
   "children": [
     {"name": "Play", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [20, 20], "sizeDelta": [100, 40]},
        {"type": "Image", "color": "#FF0000"},
        {"type": "Button", "colors": {"pressedColor": [0.5, 0.5, 0.5, 1]}}]},
     {"name": "Volume", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
         "sizeDelta": [200, 20]},
        {"type": "Image"},
        {"type": "Slider", "minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 8,
         "handleRect": "UI/Volume/Handle Area/Handle"}],
      "children": [{"name": "Handle Area", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
        "children": [{"name": "Handle", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [10, 0]},
          {"type": "Image"}]}]}]},
     {"name": "Page", "components": [
        {"type": "RectTransform", "sizeDelta": [60, 20], "anchoredPosition": [0, -100]},
        {"type": "Image"},
        {"type": "InputField", "text": "12", "contentType": "IntegerNumber", "characterLimit": 3,
         "textComponent": "UI/Page/Text"}],
      "children": [{"name": "Text", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "UiText", "raycastTarget": false, "color": "#000000",
           "style": {"fontSize": 16, "alignment": "Left", "outlineWidth": 0.2}}]}]}
   ]}
]})";

class UiSceneFileTest : public UiFixture {
protected:
    vesk::test::TempDir content;

    void SetUp() override {
        // Registration comes before the load because the JSON names component types by strings
        // such as "Slider".
        registerRenderComponents();
        registerUiComponents();
        std::filesystem::create_directories(content / "scenes");
        // The temporary stream closes with this statement, so the text is on disk before loadScene
        // reads it.
        std::ofstream(content / "scenes" / "Panel.json") << kScene;
        driver.runtime().scenes().setSource(std::make_shared<SceneFiles>(content / "scenes"));
        driver.loadScene("Panel");
    }
    template <class T>
    T& on(const std::string& path) {
        SceneObject* object = driver.runtime().scenes().activeScene().find("UI/" + path);
        // A missing object and a missing component both end in the throw below, so a wrong path
        // fails the test by name.
        T* found = object ? object->getComponent<T>() : nullptr;
        if (!found) {
            throw std::runtime_error("nothing at " + path);
        }
        return *found;
    }
};

TEST_F(UiSceneFileTest, ScenesNameTheUiComponentsAndTheirFields) {
    // on() puts "UI/" before its path, so the canvas on UI itself is reached through a child's
    // parent.
    Canvas& ui = *on<Button>("Play").sceneObject().parent()->getComponent<Canvas>();
    EXPECT_EQ(ui.renderMode(), CanvasRenderMode::ScreenSpaceCamera);
    EXPECT_EQ(ui.sortingLayerName(), "Overlay");
    EXPECT_EQ(ui.scaleFactor(), 2);
    EXPECT_EQ(on<Image>("Play").color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(on<RectTransform>("Play").screenRect(), (Rect{40, 40, 200, 80}));
    EXPECT_EQ(on<Button>("Play").colors().pressedColor, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(on<Slider>("Volume").value(), 8);
    EXPECT_EQ(on<InputField>("Page").text(), "12");
    // The JSON gives this label no text: its 12 comes from the InputField that names it.
    const UiText& shown = on<UiText>("Page/Text");
    EXPECT_EQ(shown.text(), "12");
    EXPECT_EQ(shown.style().fontSize, 16);
    EXPECT_EQ(shown.style().alignment, TextAlignmentOptions::Left);
    EXPECT_FALSE(shown.raycastTarget());
}

TEST_F(UiSceneFileTest, TheSliderHandleStandsWhereTheValuePutsIt) {
    // The bar runs from x = 440 to 840 on the screen; 8 of 10 is at 760.
    EXPECT_FLOAT_EQ(on<RectTransform>("Volume/Handle Area/Handle").screenRect().center().x, 760);
    // (540 - 440) / 400 is a quarter of the bar, or 2.5 of 10, which wholeNumbers turns into 3.
    driver.input().next().click({540, 360});
    driver.step();
    EXPECT_EQ(on<Slider>("Volume").value(), 3);
}

TEST_F(UiSceneFileTest, ALoadedFieldTakesTypingWithinItsLimits) {
    InputField& field = on<InputField>("Page");
    // Page lies 100 units below the middle of the screen: y = 360 - 2 * 100 = 160.
    driver.input().next().click({640, 160});
    // Typing is queued behind the click, so the field is being edited when the keys arrive. The 4
    // makes 124, x is no digit, and 5 would exceed three characters.
    driver.input().after(2).type("4x5");
    driver.step(2);
    EXPECT_EQ(field.text(), "124");
}

}  // namespace
}  // namespace engine::test
