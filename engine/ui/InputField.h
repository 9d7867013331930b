#pragma once

#include <span>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiText.h"

namespace engine {

// A line of text typed into while the field is selected. A press on the field starts editing;
// Return, Escape or selecting anything else ends it. Every change raises onValueChanged with
// the new text; the end of an edit raises onEndEdit with the text as it then is.
class InputField final : public Selectable, public UpdateSelectedHandler {
public:
    // What typing may enter: any text, a whole number, or a decimal number (with '.').
    enum class ContentType { Standard, IntegerNumber, DecimalNumber };

    static void describe(Fields<InputField>& f);

    const std::string& text() const noexcept { return text_; }
    // Raises onValueChanged when the text changes. The character limit applies.
    void setText(std::string text);
    void setTextWithoutNotify(std::string text);
    // At most this many characters (code points); 0 for no limit.
    int characterLimit() const noexcept { return characterLimit_; }
    void setCharacterLimit(int limit);
    ContentType contentType() const noexcept { return contentType_; }
    void setContentType(ContentType type) noexcept { contentType_ = type; }
    // Shows the text, with a caret at its end while editing.
    UiText* textComponent() const { return textComponent_.get(); }
    void setTextComponent(Ref<UiText> text);
    // Shown while the text is empty and not being edited.
    SceneObject* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(Ref<SceneObject> placeholder);

    bool isFocused() const noexcept { return focused_; }
    // Starts or ends editing as a press or Return would.
    void activate();
    void deactivate();

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    void onSelect() override;
    void onDeselect() override;
    void onUpdateSelected() override;

protected:
    void awake() override;
    void onDisable() override;

private:
    bool accepts(const std::string& character) const;
    void change(std::string text, bool notify);
    void type(const std::string& typed);
    void refresh();

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    Ref<UiText> textComponent_;
    Ref<SceneObject> placeholder_;
    bool focused_ = false;
};

std::span<const EnumName<InputField::ContentType>> enumNames(InputField::ContentType);

}  // namespace engine
