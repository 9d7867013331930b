/*
 * Attaches a handler to the button's own object that ignores everything but CLICK and looks up the
 * store page at click time, not at start.
 */
#include "src/menu/PlayStoreButton.h"

#include "src/common/ProductSettings.h"
#include "src/input/ControlHandler.h"
#include "src/ui/ExternalLink.h"

namespace VeskUtils::Interface {

void PlayStoreButton::start() {
    VeskUtils::Events::attachControlHandler(
        sceneObject(), *this, [](auto, VeskUtils::Events::MouseEventType type) {
            if (type == VeskUtils::Events::MouseEventType::CLICK) {
                UI::ExternalLink::Open(ProductSettings::get().storePage);
            }
        });
}

}  // namespace VeskUtils::Interface
