/*
 * Checks how text is laid out, drawn, scaled and searched for links, and how an input field
 * mirrors its content into a text component. Most tests build a label at a known rectangle with
 * font size 20, change one property, then measure the bounds of the laid-out text or look at the
 * draw commands of one frame. Screen y grows upwards in these checks.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiText.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

class UiTextTest : public UiFixture {
protected:
    UiText& textAt(Rect where, const std::string& content) {
        // Each call adds another child named Label, so after several calls one path stands for
        // several objects.
        SceneObject& object = canvasObject.createChild("Label");
        place(object, where);
        UiText& text = object.addComponent<UiText>();
        text.setText(content);
        restyle(text, [](TextStyle& s) { s.fontSize = 20; });
        return text;
    }
    template <class Change>
    static void restyle(UiText& text, Change change) {
        // The style is changed in a copy and handed back through setStyle(), so the component gets
        // the change through its own setter.
        TextStyle style = text.style();
        change(style);
        text.setStyle(style);
    }
    std::vector<const DrawCommand*> drawnBy(const std::string& path) {
        // A frame has to run first, so that the draw list reflects what the test has just set. The
        // pointers returned are borrowed from that list.
        driver.step();
        std::vector<const DrawCommand*> found;
        for (const DrawCommand* c : Runtime::current().system<RenderSystem>().drawList()) {
            if (c->ownerPath() == path) {
                found.push_back(c);
            }
        }
        return found;
    }
};

TEST_F(UiTextTest, TextDrawsItsLettersInsideItsRectangleInItsColour) {
    UiText& text = textAt({100, 100, 400, 100}, "Vă rugăm să așteptați");
    text.setColor({0, 0, 1, 1});
    const auto drawn = drawnBy("Canvas/Label");
    // Without this the loop below would pass on a label that draws nothing.
    ASSERT_FALSE(drawn.empty());
    for (const DrawCommand* c : drawn) {
        EXPECT_TRUE(c->texture);
        const Rect b = c->screenBounds();
        EXPECT_GE(b.x, 100 - 1e-3);
        // The rectangle starts at 100 and is 400 wide, so letters must end by 500, give or take
        // float rounding.
        EXPECT_LE(b.xMax(), 500 + 1e-3);
        EXPECT_EQ(c->color, (Color{0, 0, 1, 1}));
    }
}

TEST_F(UiTextTest, TheAlignmentPutsTheTextInItsCornerOfTheRectangle) {
    UiText& text = textAt({100, 100, 400, 200}, "Salut");
    struct Case {
        TextAlignmentOptions alignment;
        bool left;
        bool top;
    };
    for (const Case& c : {Case{TextAlignmentOptions::TopLeft, true, true},
                          Case{TextAlignmentOptions::BottomRight, false, false}}) {
        restyle(text, [&](TextStyle& s) { s.alignment = c.alignment; });
        const Rect r = text.textScreenRect();
        // The rectangle spans x 100 to 500 and y 100 to 300. One short word starts left of 200
        // only when left-aligned, and its middle is above 200 only when it stands at the top.
        EXPECT_EQ(r.x < 200, c.left);
        EXPECT_EQ(r.center().y > 200, c.top);
        // The measured height is that of the line of text, far below the rectangle's 200.
        EXPECT_LE(r.height, 40);
    }
}

TEST_F(UiTextTest, AReferenceResolutionScalesTheLetters) {
    UiText& text = textAt({0, 0, 300, 100}, "Salut");
    const float height = text.textScreenRect().height;
    canvas.setReferenceResolution({640, 360});
    EXPECT_NEAR(text.textScreenRect().height, 2 * height, 2);
}

TEST_F(UiTextTest, ALinkIsFoundUnderAScreenPoint) {
    UiText& text =
        textAt({0, 0, 600, 100}, R"(Ajutor: <link="SUPPORT_LINK_ID">pagina de suport</link>)");
    restyle(text, [](TextStyle& s) { s.alignment = TextAlignmentOptions::Left; });
    const Rect r = text.textScreenRect();
    // The link is the last part of the line, so a point 5 pixels inside the right edge hits it,
    // while the same distance from the left edge falls on the plain "Ajutor: ".
    EXPECT_EQ(text.linkAt({r.xMax() - 5, r.center().y}), "SUPPORT_LINK_ID");
    EXPECT_EQ(text.linkAt({r.x + 5, r.center().y}), std::nullopt);
}

TEST_F(UiTextTest, BestFitChoosesTheLargestSizeThatFitsWithinItsBounds) {
    UiText& roomy = textAt({0, 0, 600, 200}, "Salut");
    roomy.setAutoSizing(true, 10, 60);
    // There is room to spare, so the upper bound decides the size.
    EXPECT_FLOAT_EQ(roomy.fontSizeUsed(), 60);

    UiText& tight = textAt({0, 300, 200, 40}, "Bravo, ai găsit toate diferențele!");
    tight.setAutoSizing(true, 4, 60);
    const float chosen = tight.fontSizeUsed();
    EXPECT_GT(chosen, 4);
    EXPECT_LT(chosen, 30);
    const Rect r = tight.textScreenRect();
    EXPECT_LE(r.width, 200 + 1);
    EXPECT_LE(r.height, 40 + 1);

    UiText& hopeless = textAt({0, 400, 20, 5}, "Bravo, ai găsit toate diferențele!");
    hopeless.setAutoSizing(true, 8, 60);
    // Even the smallest size allowed is too big for a rectangle 5 high; the lower bound is used
    // all the same.
    EXPECT_FLOAT_EQ(hopeless.fontSizeUsed(), 8);

    roomy.setAutoSizing(false, 10, 60);
    // With auto sizing off, the style's own size from textAt() counts again.
    EXPECT_FLOAT_EQ(roomy.fontSizeUsed(), 20);
    EXPECT_THROW(roomy.setAutoSizing(true, 0, 10), ArgumentOutOfRangeError);
    EXPECT_THROW(roomy.setAutoSizing(true, 12, 10), ArgumentOutOfRangeError);
}

TEST_F(UiTextTest, AnInputFieldShowsItsTextWithACaretWhileEditing) {
    SceneObject& object = imageAt(canvasObject, "Field", {100, 100, 200, 40});
    InputField& field = object.addComponent<InputField>();
    SceneObject& shown = object.createChild("Text");
    place(shown, {0, 0, 200, 40});
    field.setTextComponent(&shown.addComponent<UiText>());
    field.setText("6");
    EXPECT_EQ(field.textComponent()->text(), "6");
    clickAt({150, 120});
    driver.input().next().type("2");
    driver.step();
    // The caret is part of the label's text while editing, and a click outside the field takes it
    // away.
    EXPECT_EQ(field.textComponent()->text(), "62|");
    clickAt({900, 500});
    EXPECT_EQ(field.textComponent()->text(), "62");
}

}  // namespace
}  // namespace engine::test
