/*
 * Settles the address in awake and opens it on CLICK through a handler attached in start. The
 * handler reads url through this when the click comes, so a value changed after start is the one
 * used.
 */
#include "src/menu/SiteButton.h"

#include "engine/scene/FieldCodec.h"
#include "src/common/ProductSettings.h"
#include "src/input/ControlHandler.h"
#include "src/ui/ExternalLink.h"

namespace VeskUtils::Interface {

void SiteButton::describe(engine::Fields<SiteButton>& fields) {
    fields.field("url", &SiteButton::url);
}

void SiteButton::awake() {
    if (url.empty()) {
        url = ProductSettings::get().webSite;
    }
}

void SiteButton::start() {
    VeskUtils::Events::attachControlHandler(
        sceneObject(), *this, [this](auto, VeskUtils::Events::MouseEventType type) {
            if (type == VeskUtils::Events::MouseEventType::CLICK) {
                UI::ExternalLink::Open(url);
            }
        });
}

}  // namespace VeskUtils::Interface
