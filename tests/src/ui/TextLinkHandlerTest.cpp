/*
 * Taps on text in a canvas and checks whether a web page is opened, judged by the "Opening" line
 * on the console. linkText builds a text with a link handler and tapText clicks on it. While the
 * parental gate is on, a tapped support link waits behind it; with the gate off, the same tap
 * opens the page directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/UrlOpener.h"
#include "engine/ui/Canvas.h"
#include "src/common/ProductSettings.h"
#include "src/ui/ParentalGate.h"
#include "src/ui/TextLinkHandler.h"
#include "tests/src/ui/UiSceneFixture.h"

namespace VeskUtils::Interface::UI::test {
namespace {

class TextLinkHandlerTest : public UiSceneFixture {
protected:
    engine::SceneObject& canvas = engine::SceneObject::create("Canvas");

    TextLinkHandlerTest() {
        canvas.addComponent<engine::Canvas>();
        // The command "true" does nothing and succeeds, so no browser starts on the machine
        // running the tests. The setting is static, hence the destructor puts the usual program
        // back.
        engine::UrlOpener::setProgram("true");
        ParentalGate::SetEnabled(true);
    }
    ~TextLinkHandlerTest() override { engine::UrlOpener::setProgram("xdg-open"); }

    engine::SceneObject& linkText(const std::string& text) {
        engine::SceneObject& object = canvas.createChild("Help");
        auto& rect = object.addComponent<engine::RectTransform>();
        rect.setSizeDelta({600, 100});
        auto& shown = object.addComponent<engine::UiText>();
        shown.setText(text);
        engine::TextStyle style;
        style.fontSize = 40;
        shown.setStyle(style);
        object.addComponent<TextLinkHandler>();
        // The text is laid out by a frame before tapText asks where it is drawn.
        driver.step();
        return object;
    }
    // Aims at the drawn text, not the rectangle: a short word may fill only a part of the 600
    // units.
    void tapText(engine::SceneObject& object) {
        driver.input().next().click(
            object.getComponent<engine::UiText>()->textScreenRect().center());
        driver.step();
    }
};

TEST_F(TextLinkHandlerTest, ASupportLinkOpensTheSupportPage) {
    engine::SceneObject& help = linkText(R"(<link="SUPPORT_LINK_ID_2">Ajutor</link>)");
    EXPECT_EQ(help.getComponent<TextLinkHandler>()->URL,
              VeskUtils::ProductSettings::get().webSite + "/index.php?page=support#1");
    tapText(help);
    // A page outside the application waits for a grown-up.
    EXPECT_TRUE(ParentalGate::IsShown());
    EXPECT_FALSE(console.contains("Opening"));
    auto& gate =
        *driver.runtime().scenes().activeScene().find("ParentalGate")->getComponent<ParentalGate>();
    // The waiting request is dropped first, so the opening seen below comes from the second tap
    // alone.
    gate.Cancel();
    ParentalGate::SetEnabled(false);
    tapText(help);
    EXPECT_TRUE(console.contains("Opening " + VeskUtils::ProductSettings::get().webSite +
                                 "/index.php?page=support#1"));
}

TEST_F(TextLinkHandlerTest, OtherLinksAndPlainTextOpenNothing) {
    ParentalGate::SetEnabled(false);
    for (const char* text : {R"(<link="MAIL">Scrie-ne</link>)", "Ajutor"}) {
        engine::SceneObject& help = linkText(text);
        tapText(help);
        EXPECT_FALSE(console.contains("Opening")) << text;
        // Removed at once, so that the next text is not made on top of this one.
        help.destroyImmediate();
    }
}

}  // namespace
}  // namespace VeskUtils::Interface::UI::test
