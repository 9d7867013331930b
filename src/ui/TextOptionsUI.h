#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"

namespace VeskUtils::Interface::UI {

// A choice among texts shown one at a time between a left and a right arrow button.
class TextOptionsUI final : public engine::Component {
public:
    static void describe(engine::Fields<TextOptionsUI>& f);

    engine::Event<int, const std::string&> OnOptionChanged;

    engine::Ref<engine::Button> LeftButton;
    engine::Ref<engine::Button> RightButton;
    engine::Ref<engine::UiText> TextElement;
    std::vector<std::string> Options;

    int CurrentOptionIndex() const noexcept { return currentOptionIndex_; }
    // Outside the options: ArgumentError "Invalid option index, must be between 0 and " + count.
    // Fires OnOptionChanged, also when the index stays the same.
    void setCurrentOptionIndex(int index);
    // The option shown; "" while there are none.
    std::string TextOption() const;

    // Moves by `direction`, held within the options; nothing while there are none.
    void ButtonClick(int direction);
    void SetOptions(std::vector<std::string> options);
    void SetOptionWithoutEvent(int index);
    // ArgumentError "Option not found in options list: " + option when it is not there.
    void SetOptionWithoutEvent(const std::string& option);
    void RenderOption();
    void VerifyOptionIndex(int index) const;

protected:
    void start() override;

private:
    // "_CurrentOptionIndex" in scene files.
    int currentOptionIndex_ = 0;
};

}  // namespace VeskUtils::Interface::UI
