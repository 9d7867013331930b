/*
 * Drives a text field through scripted presses, typing and key taps, and checks its text, its
 * focus and the two events it raises. The listeners are attached while the fixture is built and
 * append to two vectors that the tests compare. A press on the field has to come before typing,
 * because text typed without focus is dropped; Return, Escape or a press elsewhere ends the edit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

class InputFieldTest : public UiFixture {
protected:
    SceneObject& object = imageAt(canvasObject, "Page number", {100, 100, 200, 40});
    // Initialised before changes and ends exist, so makeField may attach listeners that use them
    // later but must not raise an event itself.
    InputField& field = makeField();
    std::vector<std::string> changes;
    std::vector<std::string> ends;

    InputField& makeField() {
        InputField& f = object.addComponent<InputField>();
        f.onValueChanged.add([this](const std::string& t) { changes.push_back(t); });
        f.onEndEdit.add([this](const std::string& t) { ends.push_back(t); });
        return f;
    }
    void type(const std::string& text) {
        driver.input().next().type(text);
        driver.step();
    }
    void tap(KeyCode key) {
        driver.input().next().tapKey(key);
        driver.step();
    }
};

TEST_F(InputFieldTest, APressStartsEditingAndTypingChangesTheText) {
    type("ignored");
    EXPECT_EQ(field.text(), "");
    clickAt({150, 120});
    EXPECT_TRUE(field.isFocused());
    EXPECT_EQ(events().selected(), &object);
    type("ab");
    type("c");
    EXPECT_EQ(field.text(), "abc");
    // Each letter is reported separately, even when "ab" arrives in a single frame.
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "ab", "abc"}));
    EXPECT_TRUE(ends.empty());
}

TEST_F(InputFieldTest, BackspaceRemovesWholeLettersAndReturnEndsTheEdit) {
    clickAt({150, 120});
    type("mașă");
    // The last letter takes two bytes in UTF-8, and Backspace has to remove both.
    tap(KeyCode::Backspace);
    EXPECT_EQ(field.text(), "maș");
    tap(KeyCode::Return);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(events().selected(), nullptr);
    EXPECT_EQ(ends, (std::vector<std::string>{"maș"}));
    type("x");
    EXPECT_EQ(field.text(), "maș");
}

TEST_F(InputFieldTest, EscapeOrAPressElsewhereEndsTheEditKeepingTheText) {
    clickAt({150, 120});
    type("12");
    tap(KeyCode::Escape);
    clickAt({150, 120});
    // The new edit continues after the kept "12", giving "123".
    type("3");
    clickAt({900, 500});
    EXPECT_EQ(ends, (std::vector<std::string>{"12", "123"}));
    EXPECT_FALSE(field.isFocused());
}

TEST_F(InputFieldTest, TheContentTypeDecidesWhatTypingMayEnter) {
    struct Case {
        InputField::ContentType type;
        std::string typed;
        std::string text;
    };
    // Both number types drop letters and take a minus only at the start. The integer type also
    // drops the point, giving "-75"; the decimal type keeps the first point and drops the second,
    // giving "-7.51".
    for (const Case& c : {Case{InputField::ContentType::Standard, "-7a.5 ș", "-7a.5 ș"},
                          Case{InputField::ContentType::IntegerNumber, "-7a.5-", "-75"},
                          Case{InputField::ContentType::DecimalNumber, "-7a.5.1", "-7.51"}}) {
        field.setTextWithoutNotify("");
        field.setContentType(c.type);
        clickAt({150, 120});
        type(c.typed);
        EXPECT_EQ(field.text(), c.text) << enumName(c.type);
        // Ends the edit, so the next case starts with a fresh press.
        clickAt({900, 500});
    }
}

TEST_F(InputFieldTest, TheCharacterLimitCountsLetters) {
    field.setCharacterLimit(3);
    clickAt({150, 120});
    // Four letters of two bytes each: the limit of 3 keeps three letters, not three bytes.
    type("ăîșț");
    EXPECT_EQ(field.text(), "ăîș");
    field.setText("abcdef");
    EXPECT_EQ(field.text(), "abc");
}

TEST_F(InputFieldTest, SettingTheTextTellsListenersAndShowsThePlaceholderWhenEmpty) {
    SceneObject& placeholder = imageAt(object, "Placeholder", {0, 0, 200, 40});
    field.setPlaceholder(&placeholder);
    EXPECT_TRUE(placeholder.activeSelf());
    field.setText("38");
    EXPECT_FALSE(placeholder.activeSelf());
    // The same text again raises no event, and neither does the quiet clearing below, though that
    // still brings the placeholder back.
    field.setText("38");
    field.setTextWithoutNotify("");
    EXPECT_TRUE(placeholder.activeSelf());
    EXPECT_EQ(changes, (std::vector<std::string>{"38"}));
    EXPECT_TRUE(ends.empty());
}

TEST_F(InputFieldTest, AFieldThatIsNotInteractableTakesNoTyping) {
    field.setInteractable(false);
    clickAt({150, 120});
    type("1");
    EXPECT_EQ(field.text(), "");
    EXPECT_FALSE(field.isFocused());
}

}  // namespace
}  // namespace engine::test
