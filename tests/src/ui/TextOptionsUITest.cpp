/*
 * Checks the option chooser made of a text between two arrow buttons: how it moves, what it shows
 * and when it tells its listeners. The fixture builds the three parts by hand, records each
 * OnOptionChanged event in changes, and steps one frame, without which the arrows are not wired.
 * Arrow clicks raise an event, whereas SetOptions and SetOptionWithoutEvent do not.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/ui/Image.h"
#include "src/ui/TextOptionsUI.h"
#include "tests/src/ui/UiSceneFixture.h"

namespace VeskUtils::Interface::UI::test {
namespace {

class TextOptionsUITest : public UiSceneFixture {
protected:
    // Must stay above options, which is initialized from it: members are built in the order of
    // their declaration.
    engine::SceneObject& object = engine::SceneObject::create("Quality");
    TextOptionsUI& options = object.addComponent<TextOptionsUI>();
    std::vector<std::pair<int, std::string>> changes;

    TextOptionsUITest() {
        options.LeftButton = &object.createChild("Left").addComponent<engine::Button>();
        options.RightButton = &object.createChild("Right").addComponent<engine::Button>();
        options.TextElement = &object.createChild("Text").addComponent<engine::UiText>();
        options.OnOptionChanged.add(
            [this](int index, const std::string& text) { changes.emplace_back(index, text); });
        driver.step();  // start wires the arrows
    }
    bool left() const { return options.LeftButton->interactable(); }
    bool right() const { return options.RightButton->interactable(); }
};

// Passes only if the call throws an ArgumentError, or a type derived from it, with exactly this
// message. An error of another type escapes from here and fails the test.
void expectInvalid(const std::function<void()>& call, const std::string& message) {
    try {
        call();
        ADD_FAILURE() << "no error";
    } catch (const engine::ArgumentError& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

TEST_F(TextOptionsUITest, TheArrowsMoveWithinTheOptionsAndAlwaysTell) {
    options.SetOptions({"Low", "Medium", "High"});
    EXPECT_EQ(options.TextElement->text(), "Low");
    EXPECT_FALSE(left());
    EXPECT_TRUE(right());
    // Calling onClick directly reaches the handler even though this arrow is not interactable at
    // the first option.
    options.LeftButton->onClick();  // already first: stays, still tells
    options.RightButton->onClick();
    options.RightButton->onClick();
    options.RightButton->onClick();
    // Four clicks give four events: the one at each end repeats the index it could not leave.
    EXPECT_EQ(changes, (std::vector<std::pair<int, std::string>>{
                           {0, "Low"}, {1, "Medium"}, {2, "High"}, {2, "High"}}));
    EXPECT_EQ(options.TextOption(), "High");
    EXPECT_TRUE(left());
    EXPECT_FALSE(right());
}

TEST_F(TextOptionsUITest, SettingWithoutEventShowsTheOptionSilently) {
    options.SetOptions({"din memorie", "din fișier"});
    options.SetOptionWithoutEvent(1);
    EXPECT_EQ(options.TextElement->text(), "din fișier");
    options.SetOptionWithoutEvent(std::string("din memorie"));
    EXPECT_EQ(options.CurrentOptionIndex(), 0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(TextOptionsUITest, AnIndexOrOptionOutsideTheListIsRefused) {
    options.SetOptions({"a", "b"});
    // With two options the valid indexes are 0 and 1, so these are the nearest refused values on
    // either side. Both setters check the range.
    for (const int index : {-1, 2}) {
        expectInvalid([&] { options.setCurrentOptionIndex(index); },
                      "Invalid option index, must be between 0 and 2");
        expectInvalid([&] { options.SetOptionWithoutEvent(index); },
                      "Invalid option index, must be between 0 and 2");
    }
    expectInvalid([&] { options.SetOptionWithoutEvent(std::string("c")); },
                  "Option not found in options list: c");
    // A refused call tells the listeners nothing.
    EXPECT_TRUE(changes.empty());
}

TEST_F(TextOptionsUITest, WithoutOptionsTheArrowsDoNothing) {
    // An empty list must render as empty text with both arrows off, without reading an option that
    // is not there.
    options.RenderOption();
    options.LeftButton->onClick();
    options.RightButton->onClick();
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(options.TextElement->text(), "");
    EXPECT_FALSE(left());
    EXPECT_FALSE(right());
}

}  // namespace
}  // namespace VeskUtils::Interface::UI::test
