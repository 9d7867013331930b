/*
 * Turns a click on a text into an opened page: awake finds the text box and settles the address,
 * then each click is matched against the link under the pointer.
 */
#include "src/ui/TextLinkHandler.h"

#include "src/common/ProductSettings.h"
#include "src/ui/ExternalLink.h"

namespace VeskUtils::Interface::UI {

void TextLinkHandler::describe(engine::Fields<TextLinkHandler>& f) {
    f.field("LinkID", &TextLinkHandler::LinkID).field("URL", &TextLinkHandler::URL);
}

void TextLinkHandler::awake() {
    _textBox = getComponent<engine::UiText>();
    if (URL.empty()) {
        URL = ProductSettings::get().webSite + "/index.php?page=support#1";
    }
}

void TextLinkHandler::onPointerClick(const engine::PointerEventData& pointer) {
    if (!_textBox) {
        return;
    }
    const auto link = _textBox->linkAt(pointer.position);
    // A prefix match: with the default LinkID, a link named "SUPPORT_LINK_ID_2" opens URL too.
    if (link && link->starts_with(LinkID)) {
        ExternalLink::Open(URL);
    }
}

}  // namespace VeskUtils::Interface::UI
