/*
 * Keeps the edited text, its caret and its placeholder in step while the field has focus. Typed
 * input goes from onUpdateSelected through type and accepts to change, which applies the limit,
 * stores the text, refreshes the display and then notifies. Focus follows the UI selection:
 * onSelect starts editing and onDeselect ends it, so Return and Escape only clear the selection.
 * Text is handled as whole UTF-8 characters, so no edit splits one.
 */
#include "engine/ui/InputField.h"

#include <array>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/input/Input.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

namespace {

constexpr const char* kCaret = "|";

// In UTF-8 the bytes after a character's first have 10 as their top bits. For the bytes C3 A9, C3
// masks to C0 and starts a character, while A9 masks to 80 and continues it.
bool continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The UTF-8 characters of a text, each as its bytes.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (char c : text) {
        if (continuation(c) && !out.empty()) {
            out.back() += c;
        } else {
            out.emplace_back(1, c);
        }
    }
    return out;
}

// Continuation bytes go first, then the byte that leads them, so 61 C3 A9 becomes 61. Empty text
// stays empty.
void dropLastCharacter(std::string& text) {
    while (!text.empty() && continuation(text.back())) {
        text.pop_back();
    }
    if (!text.empty()) {
        text.pop_back();
    }
}

std::string limited(std::string text, int limit) {
    if (limit <= 0) {
        return text;
    }
    std::string kept;
    int count = 0;
    for (const std::string& c : characters(text)) {
        // Counting before appending keeps exactly limit characters: with 3, the fourth character
        // of "abcd" makes count 4 and ends the loop.
        if (++count > limit) {
            break;
        }
        kept += c;
    }
    return kept;
}

}  // namespace

std::span<const EnumName<InputField::ContentType>> enumNames(InputField::ContentType) {
    static constexpr std::array<EnumName<InputField::ContentType>, 3> names{
        {{InputField::ContentType::Standard, "Standard"},
         {InputField::ContentType::IntegerNumber, "IntegerNumber"},
         {InputField::ContentType::DecimalNumber, "DecimalNumber"}}};
    return names;
}

void InputField::describe(Fields<InputField>& f) {
    f.inherit<Selectable>()
        .field("text", &InputField::text_)
        .field("characterLimit", &InputField::characterLimit_)
        .field("contentType", &InputField::contentType_)
        .field("textComponent", &InputField::textComponent_)
        .field("placeholder", &InputField::placeholder_);
}

void InputField::awake() {
    Selectable::awake();
    // Text set directly in the field has not passed through change, so the limit is applied here,
    // without raising onValueChanged.
    text_ = limited(std::move(text_), characterLimit_);
    refresh();
}

void InputField::setText(std::string text) {
    change(std::move(text), true);
}

void InputField::setTextWithoutNotify(std::string text) {
    change(std::move(text), false);
}

void InputField::setCharacterLimit(int limit) {
    if (limit < 0) {
        throw ArgumentOutOfRangeError("limit");
    }
    characterLimit_ = limit;
    // Passing the current text through change trims it to the new limit, and listeners hear of it
    // only if something was cut.
    change(text_, true);
}

void InputField::setTextComponent(Ref<UiText> text) {
    textComponent_ = std::move(text);
    refresh();
}

void InputField::setPlaceholder(Ref<SceneObject> placeholder) {
    placeholder_ = std::move(placeholder);
    refresh();
}

void InputField::change(std::string text, bool notify) {
    text = limited(std::move(text), characterLimit_);
    // Compared after limiting, so typing into a full field, or a backspace in an empty one, raises
    // no event.
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    refresh();
    if (notify) {
        onValueChanged(text_);
    }
}

void InputField::refresh() {
    if (UiText* shown = textComponent_.get()) {
        // The caret is added only to the displayed string; text_ never receives it from here.
        shown->setText(focused_ ? text_ + kCaret : text_);
    }
    if (SceneObject* p = placeholder_.get()) {
        p->setActive(text_.empty() && !focused_);
    }
}

void InputField::activate() {
    if (!isInteractable()) {
        return;
    }
    focused_ = true;
    Input::system().setTextInputWanted(true);
    refresh();
    auto& events = UiEventSystem::current();
    // Selecting the object leads to onSelect, which calls activate again, so selection is
    // requested only when the object does not already hold it.
    if (events.selected() != &sceneObject()) {
        events.setSelected(&sceneObject());
    }
}

void InputField::deactivate() {
    // Clearing the flag while testing it makes a repeated call do nothing, so onEndEdit is raised
    // once per edit.
    if (!std::exchange(focused_, false)) {
        return;
    }
    Input::system().setTextInputWanted(false);
    refresh();
    onEndEdit(text_);
}

void InputField::onDisable() {
    Selectable::onDisable();
    // Editing stops quietly: the field may be on its way out.
    if (std::exchange(focused_, false)) {
        Input::system().setTextInputWanted(false);
        refresh();
    }
}

void InputField::onSelect() {
    Selectable::onSelect();
    activate();
}

void InputField::onDeselect() {
    Selectable::onDeselect();
    deactivate();
}

bool InputField::accepts(const std::string& c) const {
    // Control characters are refused for every content type. The cast keeps a byte of 0x80 or
    // above from comparing as negative where char is signed.
    if (c.size() == 1 && static_cast<unsigned char>(c[0]) < 0x20) {
        return false;
    }
    const bool digit = c.size() == 1 && c[0] >= '0' && c[0] <= '9';
    switch (contentType_) {
        case ContentType::Standard:
            return true;
        case ContentType::IntegerNumber:
            // Typing appends at the end, so an empty text means the minus would come first: "-12"
            // can be typed, "12-" cannot. Text given to setText is not checked this way.
            return digit || (c == "-" && text_.empty());
        case ContentType::DecimalNumber:
            return digit || (c == "-" && text_.empty()) ||
                   (c == "." && text_.find('.') == std::string::npos);
    }
    return false;
}

void InputField::type(const std::string& typed) {
    for (const std::string& c : characters(typed)) {
        // Checked for each character because Return, or a listener called by change, can end the
        // edit midway; with "ab\ncd" the "cd" is then dropped.
        if (!focused_) {
            return;
        }
        // Backspace and Return have to be handled before accepts, which would refuse them as
        // control characters.
        if (c == "\b") {
            std::string shorter = text_;
            dropLastCharacter(shorter);
            change(std::move(shorter), true);
        } else if (c == "\n" || c == "\r") {
            UiEventSystem::current().setSelected(nullptr);
        } else if (accepts(c)) {
            change(text_ + c, true);
        }
    }
}

void InputField::onUpdateSelected() {
    if (!focused_ || !isInteractable()) {
        return;
    }
    // Escape comes before the frame's typed input, which is then discarded. Text already entered
    // is kept, not rolled back.
    if (Input::getKeyDown(KeyCode::Escape)) {
        UiEventSystem::current().setSelected(nullptr);
        return;
    }
    type(Input::inputString());
}

}  // namespace engine
