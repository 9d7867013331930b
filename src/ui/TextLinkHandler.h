#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiText.h"

namespace VeskUtils::Interface::UI {

// Opens URL when a click lands on a link of its text whose identifier starts with LinkID.
class TextLinkHandler final : public engine::Component, public engine::PointerClickHandler {
public:
    static void describe(engine::Fields<TextLinkHandler>& f);

    std::string LinkID = "SUPPORT_LINK_ID";
    // The publisher's support page unless the scene names another.
    std::string URL;
    engine::Ref<engine::UiText> _textBox;

    void onPointerClick(const engine::PointerEventData& pointer) override;

protected:
    void awake() override;
};

}  // namespace VeskUtils::Interface::UI
