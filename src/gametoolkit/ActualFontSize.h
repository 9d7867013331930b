#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiText.h"

namespace VeskUtils::Visual {

// Reads, every frame, the font size that the UI text of its object chose to fit its box, so that
// neighbouring labels can be given the same size.
class ActualFontSize final : public engine::Component {
public:
    float FontSize = 0;

protected:
    void update() override {
        if (auto* text = getComponent<engine::UiText>()) {
            FontSize = text->fontSizeUsed();
        }
    }
};

}  // namespace VeskUtils::Visual
