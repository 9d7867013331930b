/*
 * Checks how the greyscale effect passes its intensity to the material of the UI image beside it.
 * One scene holds an image with the effect and a bare object with the effect alone, so the normal
 * path and the warning are covered by one load.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "src/menu/VESKGrayScaleUI.h"
#include "tests/src/menu/MenuFixture.h"

namespace VeskUtils::Interface::test {
namespace {

class VESKGrayScaleUITest : public MenuTest {
protected:
    // A UI image with the effect at `intensity`, and an object with the effect but no image.
    void openImages(float intensity) {
        const engine::Json canvas = {
            {"name", "Canvas"},
            {"components", {{{"type", "Canvas"}}}},
            {"children",
             {{{"name", "Picture"},
               {"components",
                {{{"type", "RectTransform"}},
                 {{"type", "Image"}},
                 {{"type", "VESKGrayScaleUI"}, {"intensity", intensity}}}}}}}};
        writeSceneWith(
            "Images",
            {canvas, {{"name", "Bare"}, {"components", {{{"type", "VESKGrayScaleUI"}}}}}});
        open("Images");
    }
    engine::Image& picture() {
        return *findObject("Canvas/Picture")->getComponent<engine::Image>();
    }
    // Reads the value that reaches the material, which can differ from the intensity stored in the
    // component. The material must exist, hence the fatal check at the start of the test.
    float amount() { return picture().material()->getFloat(VESKGrayScaleUI::kAmountParameter); }
    VESKGrayScaleUI& effect() {
        return *findObject("Canvas/Picture")->getComponent<VESKGrayScaleUI>();
    }
};

TEST_F(VESKGrayScaleUITest, GreysItsImageByItsIntensityKeptBetweenColourAndGrey) {
    openImages(0.4f);
    ASSERT_NE(picture().material(), nullptr);
    EXPECT_FLOAT_EQ(amount(), 0.4f);
    // The stored intensity keeps the 3, while the material gets it limited to 1. SetColored() then
    // writes 0 to the material and leaves the stored 3 alone.
    effect().setIntensity(3);
    EXPECT_FLOAT_EQ(amount(), 1);
    effect().SetColored();
    EXPECT_FLOAT_EQ(amount(), 0);
    EXPECT_FLOAT_EQ(effect().Intensity(), 3);
    EXPECT_TRUE(console_.contains("without a UI image"));
}

}  // namespace
}  // namespace VeskUtils::Interface::test
