/*
 * Keeps an index into a list of texts and redraws the label and both arrows when the index or the
 * list is set. An arrow click runs through ButtonClick into setCurrentOptionIndex, which ends by
 * firing the event; the SetOptionWithoutEvent overloads make the same change silently. SetOptions
 * leaves the index as it was.
 */
#include "src/ui/TextOptionsUI.h"

#include <algorithm>

#include "engine/core/Errors.h"

namespace VeskUtils::Interface::UI {

void TextOptionsUI::describe(engine::Fields<TextOptionsUI>& f) {
    f.field("LeftButton", &TextOptionsUI::LeftButton)
        .field("RightButton", &TextOptionsUI::RightButton)
        .field("TextElement", &TextOptionsUI::TextElement)
        .field("Options", &TextOptionsUI::Options)
        .field("_CurrentOptionIndex", &TextOptionsUI::currentOptionIndex_);
}

void TextOptionsUI::start() {
    if (LeftButton) {
        LeftButton->onClick.add([this] { ButtonClick(-1); });
    }
    if (RightButton) {
        RightButton->onClick.add([this] { ButtonClick(+1); });
    }
}

void TextOptionsUI::setCurrentOptionIndex(int index) {
    // The check comes first, so a bad index throws before anything has changed. The event comes
    // last, so listeners already read the new index and text.
    VerifyOptionIndex(index);
    currentOptionIndex_ = index;
    RenderOption();
    OnOptionChanged(index, Options[static_cast<std::size_t>(index)]);
}

std::string TextOptionsUI::TextOption() const {
    // The index can lie outside the list, since scene data sets it unchecked and SetOptions keeps
    // it.
    const bool valid =
        currentOptionIndex_ >= 0 && static_cast<std::size_t>(currentOptionIndex_) < Options.size();
    return valid ? Options[static_cast<std::size_t>(currentOptionIndex_)] : std::string();
}

void TextOptionsUI::ButtonClick(int direction) {
    if (Options.empty()) {
        return;  // no option to move to; the clamp below would give -1
    }
    const int last = static_cast<int>(Options.size()) - 1;
    // With three options last is 2, so +1 from index 2 gives 3 and is held at 2.
    setCurrentOptionIndex(std::clamp(currentOptionIndex_ + direction, 0, last));
}

void TextOptionsUI::SetOptions(std::vector<std::string> options) {
    Options = std::move(options);
    RenderOption();
}

void TextOptionsUI::SetOptionWithoutEvent(int index) {
    VerifyOptionIndex(index);
    currentOptionIndex_ = index;
    RenderOption();
}

void TextOptionsUI::SetOptionWithoutEvent(const std::string& option) {
    // Among equal texts the first one is chosen.
    const auto found = std::find(Options.begin(), Options.end(), option);
    if (found == Options.end()) {
        throw engine::ArgumentError("Option not found in options list: " + option);
    }
    SetOptionWithoutEvent(static_cast<int>(found - Options.begin()));
}

void TextOptionsUI::RenderOption() {
    // With no options last is -1 and both arrows go dead. With three, index 0 disables the left
    // arrow and index 2 the right.
    const int last = static_cast<int>(Options.size()) - 1;
    if (LeftButton) {
        LeftButton->setInteractable(currentOptionIndex_ > 0 && last >= 0);
    }
    if (RightButton) {
        RightButton->setInteractable(currentOptionIndex_ < last);
    }
    if (TextElement) {
        TextElement->setText(TextOption());
    }
}

void TextOptionsUI::VerifyOptionIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= Options.size()) {
        throw engine::ArgumentError("Invalid option index, must be between 0 and " +
                                    std::to_string(Options.size()));
    }
}

}  // namespace VeskUtils::Interface::UI
